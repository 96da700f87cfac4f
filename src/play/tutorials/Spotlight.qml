import QtQuick
import Velmorinta.Platform

// Shades and blocks the whole screen, but for a window of light round `hole`.
Item {
    id: root

    required property Item hole

    anchors.fill: parent

    Blocker {}
    Rectangle { width: root.width; height: root.hole.y; color: Theme.shade }
    Rectangle { y: root.hole.y + root.hole.height; width: root.width; height: root.height - y; color: Theme.shade }
    Rectangle { y: root.hole.y; width: root.hole.x; height: root.hole.height; color: Theme.shade }
    Rectangle { x: root.hole.x + root.hole.width; y: root.hole.y; width: root.width - x; height: root.hole.height; color: Theme.shade }
    Rectangle {
        x: root.hole.x - 10
        y: root.hole.y - 10
        width: root.hole.width + 20
        height: root.hole.height + 20
        radius: 32
        color: "transparent"
        border { color: Theme.brassLight; width: 12 }
    }
}
