import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// A ring or a hint's picture on its way to a cell.
IconScript {
    id: root

    property real spin: 0

    animation: Animator {
        Clip {
            name: "RingEffect"

            NumberAnimation { target: body; property: "scale"; to: 1.7; duration: 220; easing.type: Easing.OutQuad }
            NumberAnimation { target: body; property: "opacity"; to: 0; duration: 220 }
        }
    }

    Fitted {
        piece: root

        Item {
            id: body

            anchors.fill: parent

            NumberAnimation on scale { from: 0.3; to: 1; duration: 260; easing { type: Easing.OutBack; overshoot: 3 } }
            NumberAnimation on rotation { from: 0; to: root.spin; duration: 930; easing.type: Easing.OutQuad }
            Picture { anchors { fill: parent; margins: -70 } source: "art/ornaments/glow" }
            Picture { anchors.fill: parent; source: root.icons[0] }
        }
    }
}
