import QtQuick
import Velmorinta.Platform
import Velmorinta.Play

SelectType {
    id: root

    readonly property real radius: 48 - style * 2.4
    readonly property real line: 9 - style * 0.3

    types: 13
    animation: Animator {
        Clip {
            name: "SelectIdle"

            SequentialAnimation {
                loops: 2

                NumberAnimation { target: halo; property: "opacity"; to: 0.6; duration: 450; easing.type: Easing.InOutSine }
                NumberAnimation { target: halo; property: "opacity"; to: 0.25; duration: 550; easing.type: Easing.InOutSine }
            }
        }
    }

    Rectangle {
        id: halo

        anchors { fill: parent; margins: -root.line }
        radius: root.radius + root.line
        color: Theme.turquoiseLight
        opacity: 0.25
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.turquoiseDark
        border { color: Theme.turquoiseLight; width: root.line }
    }
}
