import QtQuick
import Velmorinta.Platform

// A running time on a dark plate.
Rectangle {
    id: root

    property string text
    property string textName

    implicitWidth: 380
    implicitHeight: 108
    radius: height / 2
    color: Theme.night
    border { color: Theme.brass; width: 5 }

    Picture {
        id: dial

        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
        source: "art/icons/clock"
    }
    Label {
        objectName: root.textName
        anchors { left: dial.right; right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        height: root.height
        text: root.text
        bold: true
        color: Theme.brassLight
    }
}
