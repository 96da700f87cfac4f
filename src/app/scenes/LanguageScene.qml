import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

Scene {
    Backdrop { source: "art/backgrounds/shop" }
    GameIphoneView {
        normalSceneNumber: 2
        englishSceneNumber: 3
    }
}
