import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

Scene {
    Backdrop { source: "art/backgrounds/shop" }
    NextScene {}
}
