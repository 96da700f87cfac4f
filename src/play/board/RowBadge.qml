import QtQuick
import Velmorinta.Platform

// A row's number, with the sign of its clue's medium below it.
Column {
    id: root

    property real size
    property int number
    property string icon

    Glaze {
        width: root.size
        height: root.size
        tone: Theme.lapis
        radius: root.size / 2
        depth: 0
        rim: 3

        Label {
            anchors { fill: parent; margins: 2 }
            text: root.number
            size: root.size * 0.66
            lineHeight: 1.1
            bold: true
            color: Theme.cream
        }
    }
    Glaze {
        width: root.size
        height: root.size
        visible: root.icon !== ""
        tone: Theme.pomegranate
        radius: root.size / 2
        depth: 0
        rim: 3

        Picture {
            anchors { fill: parent; margins: root.size * 0.17 }
            source: root.icon
        }
    }
}
