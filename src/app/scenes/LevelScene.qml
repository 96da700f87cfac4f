import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Play
import Velmorinta.Ui

Scene {
    EscapeManager { level: true; mainMenu: false }
    Backdrop { source: "art/backgrounds/level" }
    GameBoardView { id: board }
    CoinsScriptView {}
    GameEffectView { z: 90 }
}
