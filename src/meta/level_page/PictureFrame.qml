pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform

// A frame of wood and brass round what it holds.
Item {
    id: root

    default property alias content: inside.data
    property real border: width * 0.06

    height: width

    data: [
        Rectangle {
            anchors { fill: parent; topMargin: root.border * 0.4; bottomMargin: -root.border * 0.4 }
            radius: root.border * 0.7
            color: Theme.shadow
        },
        Glaze {
            anchors.fill: parent
            tone: Theme.wood
            radius: root.border * 0.7
            depth: root.border / 8
            rim: root.border / 10
        },
        Rectangle {
            anchors { fill: inside; margins: -root.border * 0.25 }
            radius: root.border * 0.2
            color: Theme.brass
            border { color: Theme.brassDark; width: 3 }
        },
        Repeater {
            model: 4

            Picture {
                required property int index

                z: 1
                x: index === 1 || index === 2 ? root.width - width + 8 : -8
                y: index >= 2 ? root.height - height + 8 : -8
                width: root.border * 2.6
                height: width
                rotation: index * 90
                source: "art/ornaments/corner"
            }
        },
        Rectangle {
            id: inside

            anchors { fill: parent; margins: root.border }
            color: Theme.lapis
        }
    ]
}
