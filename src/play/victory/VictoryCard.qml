import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Play

// The sheet of the victory panel: what was won, and the ways on.
Panel {
    id: root

    required property VictoryScript victory
    readonly property bool isLost: victory.dailyPasswordShow && !victory.dailyPasswordWon

    height: content.height + 280

    component Caption: Label {
        width: parent.width
        height: 96
        bold: true
        color: Theme.inkSoft
    }

    Column {
        id: content

        y: 110
        width: parent.width
        spacing: 36

        Inset {
            width: parent.width
            height: 290
            visible: root.victory.puzzle && !root.victory.dailyPasswordShow

            PopIn {
                id: piece

                objectName: "victory.puzzle"
                anchors { right: parent.right; rightMargin: 50; verticalCenter: parent.verticalCenter }
                width: 240
                height: 240
                delay: 450

                Picture { anchors { fill: parent; margins: -70 } source: "art/ornaments/glow" }
                Picture {
                    anchors.fill: parent
                    source: root.victory.letters.length > 0 ? "art/rewards/puzzle_piece" : "art/rewards/star"
                }
            }
            Label {
                anchors { fill: parent; margins: Theme.gap; rightMargin: piece.width + 80 }
                text: root.victory.letters.length > 0 ? "یک تکهٔ تازه از تصویر\nپیدا کردی!" : "همهٔ معماهای\nاین جدول حل شد!"
                size: Theme.textButton
                bold: true
                wrap: true
            }
        }
        Column {
            width: parent.width
            visible: root.victory.letters.length > 0

            Caption { text: "حروف این مرحله" }
            LetterTiles {
                anchors.horizontalCenter: parent.horizontalCenter
                letters: root.victory.letters
                namePrefix: "victory.letter."
            }
        }
        Column {
            readonly property string text: root.victory.dailyPasswordAnswer

            objectName: "victory.answer"
            width: parent.width
            bottomPadding: Theme.gap
            spacing: Theme.gap
            visible: root.victory.dailyPasswordShow && root.victory.dailyPasswordWon

            Caption { text: "کلمه را درست حدس زدی" }
            LetterTiles {
                anchors.horizontalCenter: parent.horizontalCenter
                letters: root.victory.dailyPasswordAnswer.replace(/\s/g, "").split("")
                namePrefix: "victory.answer."
                tile: "art/board/cell_correct"
                ink: Theme.cream
            }
        }
        Label {
            width: parent.width
            height: 260
            visible: root.isLost
            text: "این بار حدس‌هایت تمام شد؛ کلمهٔ بعدی منتظر توست!"
            size: Theme.textButton
            bold: true
            wrap: true
        }
        Button {
            objectName: "victory.menu"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 720
            height: 190
            text: root.isLost ? "بازگشت" : "ادامه"
            textSize: Theme.textTitle
            tone: root.isLost ? Theme.turquoise : Theme.leaf
            onClicked: root.victory.MenuGame()
        }
    }
}
