import QtQuick
import Velmorinta.Platform

// A window over the whole canvas, hidden at first, that shades and blocks what is beneath. It is opened and closed
// by its `visible` and `opacity`; what it holds swells into place.
Item {
    id: root

    default property alias content: body.data
    property color shade: Theme.shade

    anchors.fill: parent
    visible: false
    onVisibleChanged: if (visible) swell.restart()

    data: [
        Rectangle {
            anchors.fill: parent
            color: root.shade

            Blocker {}
        },
        Item {
            id: body

            anchors.fill: parent
        },
        NumberAnimation {
            id: swell

            target: body
            property: "scale"
            from: 0.9
            to: 1
            duration: Theme.smooth
            easing.type: Easing.OutBack
        }
    ]
}
