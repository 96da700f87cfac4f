import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Play
import Velmorinta.Meta
import Velmorinta.Shop

Scene {
    GameLaunch { id: gameLaunch }
    EscapeManager {}
    GameSync { isMenu: true }
    CloudScript { id: cloudScript }
    PageMenu {
        id: pageMenu

        onFirstLevelChosen: bar.StartGame()
    }

    Backdrop { source: "art/backgrounds/shop" }
    FirstPage {
        visible: pageMenu.firstMenu
        pages: pageMenu
        cloud: cloudScript

        ShortcutColumn {}
        ShortcutColumn { atRight: true }
    }
    Item {
        objectName: "page.level"
        anchors.fill: parent
        visible: pageMenu.puzzleMenu

        Button {
            objectName: "level.play"
            anchors.centerIn: parent
            text: "شروع مرحله"
            onClicked: if (!menu.isMenuOpen) bar.StartGame()
        }
    }

    MenuBarView {
        id: bar

        z: 10
        launch: gameLaunch
        pages: pageMenu
    }
    StartupGameView { z: 20 }
    MenuManagerView {
        id: menu

        z: 21
        menuTop: bar.animator
    }
    GameShopXView { z: 60 }
    GameShopManagerView { z: 61 }
    CoinsScriptView {}
    GameEffectView { z: 90 }
}
