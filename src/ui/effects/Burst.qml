pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// A flash that throws out sparkles.
OneShot {
    id: root

    property int duration: 520
    property int sparkles: 8
    property real progress: 0

    implicitWidth: 320
    implicitHeight: width
    run: NumberAnimation { target: root; property: "progress"; from: 0; to: 1; duration: root.duration; easing.type: Easing.OutQuad }

    Picture {
        anchors.fill: parent
        source: "art/ornaments/glow"
        scale: 0.4 + 0.7 * root.progress
        opacity: 1 - root.progress
    }
    Repeater {
        model: root.sparkles

        Picture {
            required property int index
            readonly property real angle: 2 * Math.PI * (index + 0.3) / root.sparkles
            readonly property real reach: root.width * (index % 2 ? 0.36 : 0.5) * (0.25 + 0.75 * root.progress)

            x: (root.width - width) / 2 + reach * Math.cos(angle)
            y: (root.height - height) / 2 + reach * Math.sin(angle)
            width: Math.min(root.width, 560) * (index % 2 ? 0.18 : 0.26)
            height: width
            source: "art/ornaments/sparkle"
            rotation: 90 * root.progress
            scale: Math.min(1, 2.5 * (1 - root.progress))
        }
    }
}
