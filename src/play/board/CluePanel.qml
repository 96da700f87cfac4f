import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Play

// The selected clue on a card, between the buttons that lead to the other clues.
Item {
    id: root

    required property GameBoard board
    readonly property alias sound: sound
    readonly property alias shareButton: share
    readonly property bool hasMedium: board.hasPhoto || board.hasSound

    LayoutMirroring.enabled: Display.rightToLeft
    LayoutMirroring.childrenInherit: true

    Glaze {
        id: card

        anchors { fill: parent; leftMargin: 84; rightMargin: 84 }
        tone: Theme.brass
        depth: 8
        rim: 5

        Rectangle {
            anchors { fill: parent; margins: 16; bottomMargin: 23 }
            radius: 34
            border { color: Theme.brassDark; width: 3 }
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.cream }
                GradientStop { position: 1; color: Theme.parchment }
            }
        }
        Item {
            id: medium

            anchors { left: parent.left; leftMargin: 76; top: parent.top; topMargin: 32; bottom: parent.bottom; bottomMargin: 39 }
            width: root.board.hasPhoto ? height * 4 / 3 : root.board.hasSound ? height : 0

            AnimationButtonView {
                objectName: "clue.photo"
                anchors.fill: parent
                visible: root.board.hasPhoto
                silent: true
                onClicked: root.board.photo.Button()

                FramedPhoto {
                    anchors.fill: parent
                    photo: root.board.photo
                    pictureName: "clue.picture"
                }
            }
            SoundContentView {
                id: sound

                anchors.fill: parent
                visible: root.board.hasSound
            }
        }
        Label {
            id: clue

            objectName: "clue.text"
            anchors { left: medium.right; leftMargin: root.hasMedium ? Theme.gap : 20; right: parent.right; rightMargin: 96 }
            y: 26
            height: card.height - 72
            text: root.board.question
            size: root.hasMedium ? 66 : Math.max(68, root.height / 5)
            lineHeight: 1.4
            bold: true
            wrap: true
            plain: true
            onTextChanged: arrive.restart()

            NumberAnimation { id: arrive; target: clue; property: "opacity"; from: 0.2; to: 1; duration: 160 }
        }
        Picture {
            anchors.centerIn: parent
            width: 800
            height: 96
            visible: root.board.question === "" && !root.hasMedium
            source: "art/ornaments/divider"
        }
    }
    Item {
        anchors.fill: parent
        visible: !root.board.isWordGuess && !root.board.loadFailed

        IconButton {
            objectName: "clue.previous"
            anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
            width: 124
            silent: true
            icon: Display.rightToLeft ? "art/icons/next" : "art/icons/back"
            onClicked: root.board.PreviousQuestion()
        }
        IconButton {
            objectName: "clue.next"
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            width: 124
            silent: true
            icon: Display.rightToLeft ? "art/icons/back" : "art/icons/next"
            onClicked: root.board.NextQuestion()
        }
        Row {
            anchors { right: parent.right; rightMargin: 170; verticalCenter: parent.bottom; verticalCenterOffset: -10 }
            spacing: 20

            IconButton {
                objectName: "clue.full"
                width: 92
                tone: Theme.lapis
                icon: "art/icons/search"
                onClicked: root.board.OpenFullQuestion()
            }
            IconButton {
                id: share

                objectName: "clue.share"
                width: 92
                tone: Theme.lapis
                icon: "art/icons/share"
                onClicked: root.board.ShareQuestion()
            }
        }
    }
}
