import QtQuick
import Velmorinta.Platform

// A hand that comes to this item's position each time it is shown, and taps there a few times.
Item {
    id: root

    // Where the finger tip lands, from that position.
    property point aim
    // The y of the screen's lower edge.
    property real floor: parent.height
    // It leans in from where there is room, so that no edge cuts it off.
    property real lean: (x > parent.width / 2 ? 1 : -1) * (floor - y < 200 ? 100 : 48)
    property real away
    property real ripple: 1

    visible: false
    onVisibleChanged: visible ? tapping.restart() : tapping.stop()

    Item {
        x: root.aim.x
        y: root.aim.y
        rotation: root.lean

        Rectangle {
            anchors.centerIn: parent
            width: 170
            height: 170
            radius: 85
            color: "transparent"
            border { color: Theme.brassLight; width: 12 }
            scale: 0.3 + 0.7 * root.ripple
            opacity: 1 - root.ripple
        }
        Picture {
            x: -width / 2
            y: 150 * root.away
            width: 200
            height: 250
            source: "art/hand"
            opacity: Math.min(1, 2 * (1 - root.away))
        }
    }
    SequentialAnimation {
        id: tapping

        NumberAnimation { target: root; property: "away"; from: 1; to: 0.3; duration: 300; easing.type: Easing.OutQuad }
        SequentialAnimation {
            loops: 4

            NumberAnimation { target: root; property: "away"; to: 0; duration: 200; easing.type: Easing.InQuad }
            ParallelAnimation {
                NumberAnimation { target: root; property: "ripple"; from: 0; to: 1; duration: 550 }
                NumberAnimation { target: root; property: "away"; to: 0.3; duration: 550; easing.type: Easing.InOutQuad }
            }
        }
        NumberAnimation { target: root; property: "away"; to: 0; duration: 200 }
    }
}
