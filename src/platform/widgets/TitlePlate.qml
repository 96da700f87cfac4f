import QtQuick
import Velmorinta.Platform

// A heading on a turquoise tile in a brass mount.
Item {
    id: root

    property string text
    property string textName
    property color tone: Theme.turquoise

    implicitWidth: 800
    implicitHeight: 172

    Glaze {
        anchors.fill: parent
        tone: Theme.brass
        radius: height / 2
        depth: 6
    }
    Glaze {
        anchors { fill: parent; margins: 16; bottomMargin: 20 }
        tone: root.tone
        radius: height / 2
        depth: 0
        rim: 4
    }
    Label {
        objectName: root.textName
        anchors { fill: parent; leftMargin: 64; rightMargin: 64; topMargin: 18; bottomMargin: 26 }
        text: root.text
        size: Theme.textTitle
        bold: true
        color: Theme.cream
        outline: Qt.darker(root.tone, 2.3)
    }
}
