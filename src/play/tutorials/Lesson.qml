import QtQuick
import Velmorinta.Platform
import Velmorinta.Play
import Velmorinta.Ui

// The master introduces a hint whose button has just been unlocked.
TutorialRow {
    id: root

    required property GameTutorials teacher
    required property HintButtonView button
    property string title
    property string text

    anchors.fill: parent
    visible: false

    Escape {
        panel: root
        onEscaped: root.teacher.Close(root)
    }
    Mark { id: mark; target: root.button; reach: 28 }
    Spotlight { hole: mark }
    // The hand invites a tap on the button, which the shade would swallow.
    MouseArea {
        objectName: "tutorial.try"
        anchors.fill: mark
        enabled: root.teacher.isTutorial
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            root.teacher.Close(root)
            root.button.Call()
        }
    }
    Picture {
        anchors { horizontalCenter: card.horizontalCenter; bottom: card.top; bottomMargin: -20 }
        width: 500
        height: 688
        source: "art/characters/nasir_2"
    }
    Panel {
        id: card

        anchors { horizontalCenter: parent.horizontalCenter; bottom: mark.top; bottomMargin: 90 }
        height: 800
        title: root.title
        titleName: "tutorial.title"

        Picture {
            id: picture

            x: Display.rightToLeft ? parent.width - width : 0
            y: 50
            width: 280
            height: 280
            source: root.button.icon
        }
        Label {
            x: Display.rightToLeft ? 0 : picture.width + Theme.gap
            width: parent.width - picture.width - Theme.gap
            height: 390
            text: root.text
            align: Label.Start
            bold: true
            wrap: true
        }
        Button {
            objectName: "tutorial.ok"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            text: Display.rightToLeft ? "فهمیدم" : "Got it"
            onClicked: root.teacher.Close(root)
        }
    }
    PointingHand { x: mark.x + mark.width / 2; y: mark.y + mark.height - 56; lean: x > 720 ? 20 : -20; visible: true }
}
