import QtQuick
import Velmorinta.Platform
import Velmorinta.Meta

// One of the ladder's two countdowns, under a word on what it counts.
Item {
    id: root

    property string name
    property string caption
    property string icon
    property string text

    implicitWidth: 390
    implicitHeight: 170

    Label {
        width: parent.width
        height: 68
        text: root.caption
        size: 44
        bold: true
        color: Theme.inkSoft
    }
    Rectangle {
        anchors { fill: parent; topMargin: 72 }
        radius: height / 2
        color: Theme.night
        border { color: Theme.brass; width: 5 }

        Picture {
            id: picture

            anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
            width: 62
            height: width
            source: root.icon
        }
        Label {
            id: clock

            objectName: root.name
            anchors { left: parent.left; right: picture.left; leftMargin: 24; rightMargin: 10 }
            height: parent.height
            size: 52
            bold: true
            color: Theme.cream

            // Hidden, it keeps its last text, so that a countdown nobody sees draws no frame.
            Binding on text { value: root.text; when: clock.visible; restoreMode: Binding.RestoreNone }
        }
    }
}
