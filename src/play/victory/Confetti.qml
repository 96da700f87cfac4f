pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// Scraps of paper thrown up from the middle of this item, which flutter down out of it.
OneShot {
    id: root

    readonly property var tones: [Theme.brassLight, Theme.turquoiseLight, Theme.pomegranate, Theme.cream, Theme.sky, Theme.leaf]
    property real progress

    // An even scatter from 0 to 1, the same in every run.
    function scatter(index: int, step: real): real {
        return (index + 1) * step % 1
    }

    anchors.fill: parent
    run: NumberAnimation { target: root; property: "progress"; from: 0; to: 1; duration: 3800 }

    Repeater {
        model: root.visible ? 54 : 0

        Rectangle {
            required property int index
            readonly property real side: root.scatter(index, 0.618) - 0.5
            readonly property real force: root.scatter(index, 0.755)
            readonly property real thrown: 1 - Math.pow(1 - root.progress, 9)
            readonly property real flutter: Math.sin(root.progress * (14 + 12 * force) + index)

            x: root.width * (0.5 + side * thrown) + 36 * flutter
            y: root.height * (0.3 - (0.02 + 0.36 * force) * thrown + (0.75 + 0.5 * root.scatter(index, 0.57)) * Math.pow(root.progress, 1.5))
            width: 28 + index % 3 * 8
            height: 20 + index % 2 * 8
            radius: 5
            color: root.tones[index % root.tones.length]
            antialiasing: true
            rotation: 900 * side * root.progress + 40 * index
            scale: 0.85 + 0.25 * flutter
            opacity: Math.min(1, 6 * (1 - root.progress))
        }
    }
}
