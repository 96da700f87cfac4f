import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// A labelled button, with a picture before the text when `icon` names one.
AnimationButtonView {
    id: root

    property string text
    property string icon
    property color tone: Theme.leaf
    property real textSize: Theme.textButton
    readonly property color shownTone: enabled ? tone : Theme.stone

    implicitWidth: 520
    implicitHeight: Theme.buttonHeight

    Glaze {
        anchors.fill: parent
        tone: root.shownTone
        radius: Math.min(Theme.radius, height / 2.6)
    }
    Row {
        anchors { centerIn: parent; verticalCenterOffset: -7 }
        spacing: 18
        LayoutMirroring.enabled: false
        layoutDirection: Display.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Picture {
            id: picture

            anchors.verticalCenter: parent.verticalCenter
            width: visible ? height : 0
            height: root.height * 0.58
            visible: root.icon !== ""
            source: root.icon
        }
        Label {
            width: Math.min(implicitWidth, root.width - picture.width - 72)
            height: root.height - 30
            text: root.text
            size: root.textSize
            bold: true
            color: Theme.cream
            outline: Qt.darker(root.shownTone, 2.3)
        }
    }
}
