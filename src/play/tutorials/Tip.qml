import QtQuick
import Velmorinta.Platform
import Velmorinta.Core
import Velmorinta.Ui
import Velmorinta.Play

// A speech bubble at a control. It holds nothing up, and goes when it is tapped or after a while.
TutorialRow {
    id: root

    required property GameTutorials teacher
    required property Item target
    property string name
    property string text
    readonly property bool isBelow: mark.y < height / 2

    anchors.fill: parent
    visible: false

    Mark { id: mark; target: root.target }
    AnimationButtonView {
        id: bubble

        readonly property real targetX: mark.x + mark.width / 2

        objectName: root.name
        x: Math.max(16, Math.min(targetX - width / 2, root.width - width - 16))
        y: root.isBelow ? mark.y + mark.height + 50 : mark.y - height - 50
        width: 1060
        height: 270
        onClicked: root.teacher.NormalClose(root)

        Rectangle {
            x: Math.max(60, Math.min(bubble.targetX - bubble.x, bubble.width - 80)) - width / 2
            y: (root.isBelow ? 4 : bubble.height - 4) - height / 2
            width: 64
            height: 64
            radius: 8
            rotation: 45
            antialiasing: true
            color: Theme.brassLight
        }
        Rectangle {
            anchors.fill: parent
            radius: 44
            color: Theme.lapis
            border { color: Theme.brassLight; width: 9 }
        }
        Picture {
            anchors { left: parent.left; leftMargin: 26; bottom: parent.bottom; bottomMargin: 9 }
            width: 220
            height: 302
            source: "art/characters/kaveh_2"
        }
        Label {
            anchors { fill: parent; margins: 24; leftMargin: 260; rightMargin: 48 }
            text: root.text
            size: 54
            bold: true
            wrap: true
            color: Theme.cream
        }
    }
    NumberAnimation {
        running: root.visible
        target: bubble
        property: "scale"
        from: 0
        to: 1
        duration: 350
        easing.type: Easing.OutBack
    }
    TimeEvent {
        millisecondsDelay: 7350
        onEvents: root.teacher.NormalClose(root)
    }
}
