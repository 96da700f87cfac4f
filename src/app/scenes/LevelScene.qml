import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Play
import Velmorinta.Meta
import Velmorinta.Shop
import Velmorinta.Daily

Scene {
    GameLaunch { id: gameLaunch }
    GameSync {}
    EscapeManager { level: true; mainMenu: false }
    GameBoardView { id: board; trayFoot: guess.visible ? guess.barHeight : 0 }
    DailyPasswordGameplayView { id: guess; visible: board.isWordGuess; tray: board.rowTray }
    PiggyBankMenuView { x: 24; y: Display.safeTop + 230; z: 59 }
    ShareLevelView { parent: board.hintStrip; y: -height - Theme.gap }
    GameShopXView { z: 60 }
    GameShopManagerView { z: 61 }
    CoinsScriptView {}
    GameEffectView {
        z: 90
        // The rings of a level that is still being set up start above the tray.
        ceiling: board.boardLoaded ? floor - board.rowTray.height - Theme.gap : 0
        floor: Display.safeTop + board.rowTray.y + board.rowTray.height
    }
    LevelBar { id: bar; z: 10; launch: gameLaunch }
    GameTutorialsView { z: 30; board: board; pauseButton: bar.pauseButton }
}
