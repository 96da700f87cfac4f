pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform

// The light behind the title. Its sparkles twinkle for a moment whenever it is shown.
Item {
    id: root

    implicitWidth: 1000
    implicitHeight: 1000

    Picture {
        anchors.fill: parent
        source: "art/ornaments/rays"
        tint: Theme.cream
    }
    Repeater {
        model: [Qt.point(0.2, 0.3), Qt.point(0.79, 0.24), Qt.point(0.83, 0.62), Qt.point(0.17, 0.66)]

        Picture {
            id: sparkle

            required property point modelData
            required property int index

            x: modelData.x * root.width - width / 2
            y: modelData.y * root.height - height / 2
            width: index % 2 ? 96 : 68
            height: width
            source: "art/ornaments/sparkle"

            SequentialAnimation on scale {
                running: root.visible
                loops: 2

                NumberAnimation { to: 0.3; duration: 500 + 130 * sparkle.index; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 500; easing.type: Easing.OutBack }
            }
        }
    }
}
