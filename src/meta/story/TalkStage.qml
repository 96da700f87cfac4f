import QtQuick
import Velmorinta.Platform

// The shop by lamplight, where the characters meet. It hides and blocks the menu.
Backdrop {
    source: "art/backgrounds/shop"
    tint: "#70140A04"

    Blocker {}
}
