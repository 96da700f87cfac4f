import QtQuick
import Velmorinta.Platform

Scene {
    Backdrop { source: "art/backgrounds/shop" }
}
