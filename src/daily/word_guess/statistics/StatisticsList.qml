import QtQuick
import Velmorinta.Platform

// One figure of the statistics.
Inset {
    id: root

    property string name
    property string number
    property string picture

    width: 530
    height: 240

    Picture {
        id: emblem

        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        width: 168
        height: 168
        source: root.picture
    }
    Label {
        objectName: root.objectName + ".number"
        anchors { left: parent.left; right: emblem.left; margins: 16 }
        y: 12
        height: 136
        text: root.number
        size: 96
        bold: true
    }
    Label {
        anchors { left: parent.left; right: emblem.left; margins: 16 }
        y: 142
        height: 72
        text: root.name
        size: Theme.textSmall
        color: Theme.inkSoft
    }
}
