import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

Scene {
    ScreenBackground { source: "art/backgrounds/shop" }
    GameIphoneView {
        normalSceneNumber: 2
        englishSceneNumber: 3
    }
}
