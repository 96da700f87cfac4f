import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// One app of the share panel. The whole card takes the tap.
AnimationButtonView {
    id: root

    property string icon
    property string app
    property string action
    property color tone

    implicitWidth: 344
    implicitHeight: 452

    Inset { anchors.fill: parent }
    Glaze {
        id: medallion

        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        width: 196
        height: width
        radius: width / 2
        depth: 10
        tone: root.tone

        Picture {
            anchors { fill: parent; margins: 36; topMargin: 30; bottomMargin: 42 }
            source: root.icon
        }
    }
    Label {
        anchors { left: parent.left; right: parent.right; margins: 16; top: medallion.bottom; bottom: plate.top; topMargin: 0; bottomMargin: 0 }
        text: root.app
        size: Theme.textSmall
        bold: true
    }
    Glaze {
        id: plate

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        height: 112
        radius: 40
        depth: 10
        tone: Theme.leaf

        Label {
            anchors { fill: parent; leftMargin: 20; rightMargin: 20; bottomMargin: 12 }
            text: root.action
            size: 54
            bold: true
            color: Theme.cream
            outline: Qt.darker(plate.tone, 2.3)
        }
    }
}
