import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Play

Scene {
    EscapeManager {}
    Backdrop { source: "art/backgrounds/shop" }
    CoinsScriptView {}
    GameEffectView { z: 90 }
}
