import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Play

Scene {
    Backdrop { source: "art/backgrounds/level" }
    GameBoardView { id: board }
    CoinsScriptView {}
    GameEffectView { z: 90 }
}
