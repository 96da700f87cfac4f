import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// The shop by lamplight, where the characters meet. It hides and blocks the menu.
ScreenBackground {
    source: "art/backgrounds/shop"
    tint: "#70140A04"

    Blocker {}
}
