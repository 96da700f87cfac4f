import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// An eraser that scrubs across the keyboard.
OneShot {
    id: root

    property real progress: 0

    height: 560
    run: NumberAnimation { target: root; property: "progress"; from: 0; to: 1; duration: 850; easing.type: Easing.InOutSine }

    Item {
        x: root.width * (Display.rightToLeft ? 1 - root.progress : root.progress) - width / 2
        y: (root.height - height) / 2 * (1 + Math.sin(root.progress * 5 * Math.PI))
        width: 280
        height: 280
        rotation: 14 * Math.cos(root.progress * 5 * Math.PI)
        opacity: Math.min(1, 6 * root.progress, 6 * (1 - root.progress))

        Picture { anchors { fill: parent; margins: -130 } source: "art/ornaments/glow" }
        Picture { anchors.fill: parent; source: "art/currency/erase" }
    }
}
