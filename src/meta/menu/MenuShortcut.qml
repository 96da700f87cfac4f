import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// A feature's door in a ShortcutColumn: its picture on a medallion, over a caption or a countdown.
AnimationButtonView {
    id: root

    property string icon
    property string text
    property alias captionLines: caption.lines
    property color tone: Theme.lapis
    // Marks that something is waiting to be taken.
    property bool alert: false

    implicitWidth: 232
    implicitHeight: 176 + caption.height

    Glaze {
        id: medallion

        anchors.horizontalCenter: parent.horizontalCenter
        width: 204
        height: width
        radius: width / 2
        tone: Theme.brass
        depth: 8

        Glaze {
            anchors { fill: parent; margins: 16; bottomMargin: 20 }
            radius: width / 2
            tone: root.tone
            depth: 0
            rim: 3
        }
        Picture {
            anchors { fill: parent; margins: 18; topMargin: 10; bottomMargin: 26 }
            source: root.icon
        }
    }
    CaptionPlate {
        id: caption

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: root.text !== ""
        text: root.text
    }
    AlertDot {
        anchors { right: medallion.right; top: medallion.top; margins: -6 }
        visible: root.alert
    }
}
