import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Play

VictoryScript {
    id: root

    anchors.fill: parent
    victoryPanel: panel
    victoryBannerEnglish: english
    voice: praise

    VoiceManagerView { id: praise }

    FadeGroup {
        id: panel

        objectName: "victory"
        shade: "#E0140A04"
        onVisibleChanged: if (visible && !card.isLost) confetti.play()

        VictoryCrest {
            objectName: "victory.banner"
            anchors { left: card.left; right: card.right; bottom: card.top }
            visible: root.victoryBanner && !card.isLost
            hasStars: root.star
        }
        Picture {
            anchors { horizontalCenter: card.horizontalCenter; bottom: card.top; bottomMargin: -40 }
            width: 520
            height: 715
            visible: card.isLost
            source: "art/characters/nasir_4"
        }
        VictoryCard {
            id: card

            anchors { centerIn: parent; verticalCenterOffset: 170 }
            victory: root
        }
        Ribbon {
            anchors { horizontalCenter: card.horizontalCenter; verticalCenter: card.top; verticalCenterOffset: 40 }
            width: 1320
            text: card.isLost ? "این بار نشد!" : "پیروز شدی!"
            textName: "victory.title"
        }
        PopIn {
            anchors { horizontalCenter: card.horizontalCenter; top: card.bottom; topMargin: 70 }
            width: 960
            height: 210
            visible: root.levelVideoAd

            AnimationButtonView {
                objectName: "victory.video"
                anchors.fill: parent
                onClicked: root.LevelVideo()

                Glaze { anchors.fill: parent; tone: Theme.sky; radius: 64 }
                Rectangle { anchors { fill: parent; margins: 24; leftMargin: 150; rightMargin: 200; bottomMargin: 36 } radius: 44; color: Qt.darker(Theme.lapis, 2.4) }
                Picture { x: 20; y: -50; width: 250; height: 250; source: "art/currency/coins_2" }
                Picture { x: parent.width - 170; y: 32; width: 130; height: 130; source: "art/icons/video" }
                Label {
                    objectName: "victory.video.text"
                    anchors { fill: parent; leftMargin: 270; rightMargin: 220; bottomMargin: 20 }
                    text: root.levelVideoNumber
                    size: Theme.textButton
                    bold: true
                    color: Theme.cream
                    outline: Qt.darker(Theme.sky, 2.3)
                }
            }
        }
    }

    FadeGroup {
        id: english

        objectName: "victory.english"
        shade: panel.shade
        onVisibleChanged: if (visible) confetti.play()

        VictoryCrest { anchors { left: sheet.left; right: sheet.right; bottom: sheet.top } }
        Panel {
            id: sheet

            anchors { centerIn: parent; verticalCenterOffset: 170 }
            height: 700

            Label {
                y: 110
                width: parent.width
                height: 180
                text: "You solved every clue!"
                size: Theme.textButton
                bold: true
            }
            Button {
                objectName: "victory.menu"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
                width: 720
                height: 190
                text: "Next level"
                textSize: Theme.textTitle
                onClicked: root.MenuGame()
            }
        }
        Ribbon {
            anchors { horizontalCenter: sheet.horizontalCenter; verticalCenter: sheet.top; verticalCenterOffset: 40 }
            width: 1320
            text: "Level complete!"
        }
    }

    Confetti { id: confetti }
}
