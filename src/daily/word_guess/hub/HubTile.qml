import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// A wide button with its picture above its words.
AnimationButtonView {
    id: root

    property string icon
    property string text
    property color tone: Theme.turquoise

    implicitWidth: 380
    implicitHeight: 290

    Glaze {
        anchors.fill: parent
        tone: root.tone
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        width: 136
        height: 136
        source: root.icon
    }
    Label {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 28 }
        height: 88
        text: root.text
        size: Theme.textSmall + 4
        bold: true
        color: Theme.cream
        outline: Qt.darker(root.tone, 2.3)
    }
}
