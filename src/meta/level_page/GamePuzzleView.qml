import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

GamePuzzle {
    id: root

    property bool shown
    // The menu takes no orders yet; the button turns green when it does.
    property bool busy
    required property LevelReward pictureChest
    required property LevelReward keyChest
    required property AntiquesScript antiques

    anchors.fill: parent
    puzzleSystem: picture
    chestSystem: keys
    unlockSound: "sound/UNLOCK"
    onCollectStartup: spill.play()
    onUnlocked: unlocking.restart()

    Item {
        id: page

        // A share of how much taller the screen is than the shortest one.
        readonly property real air: (height - 2560) / 6

        objectName: "page.level"
        anchors.fill: parent
        visible: root.shown

        ScreenBackground { source: "art/backgrounds/tiles"; tint: "#98062A30" }
        Picture {
            anchors.centerIn: picture
            width: 2000
            height: width
            opacity: 0.45
            source: "art/ornaments/glow"
        }
        PuzzleSystemView {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            y: 250 + page.air * 2
            puzzleReward: root.pictureChest
            sky: page
            start: pieceStart
        }
        KeysSystemView {
            id: keys

            anchors { horizontalCenter: parent.horizontalCenter; top: picture.bottom; topMargin: 120 + page.air }
            levelReward: root.keyChest
            sky: page
            start: keyStart
        }
        Item {
            id: door

            anchors { horizontalCenter: parent.horizontalCenter; top: keys.bottom; topMargin: 150 + page.air }
            width: 760
            height: 250

            Button {
                objectName: "level.play"
                anchors.fill: parent
                visible: !root.isCompleted
                tone: root.isCollecting || root.busy ? Theme.brass : Theme.leaf
                icon: root.isCollecting ? "art/icons/check" : "art/icons/play"
                text: root.levelNumber
                textSize: 96
                onClicked: root.StartGame()

                Behavior on tone { ColorAnimation { duration: Theme.smooth } }
            }
            AnimationButtonView {
                objectName: "level.completed"
                anchors { fill: parent; margins: -50 }
                visible: root.isCompleted
                onClicked: root.StartGame()

                Glaze { anchors.fill: parent; tone: Theme.lapis }
                Label {
                    id: headline

                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 26 }
                    height: 110
                    text: root.completedText
                    size: Theme.textButton
                    bold: true
                    color: Theme.brassLight
                }
                Label {
                    anchors { left: headline.left; right: headline.right; top: headline.bottom; bottom: parent.bottom; bottomMargin: 40 }
                    text: root.completedLevel
                    size: Theme.textSmall
                    wrap: true
                    color: Theme.cream
                }
            }
            Item { id: keyStart; x: 200; y: -40 }
            Item { id: pieceStart; x: parent.width - 200; y: -40 }
            Burst { id: spill; anchors.centerIn: parent; width: 1000; sparkles: 10; duration: 700 }
        }
        Item {
            objectName: "level.rings"
            anchors { right: parent.right; rightMargin: 44; verticalCenter: door.verticalCenter }
            width: 210
            height: 230
            visible: root.ringNumber > 0

            Picture { width: parent.width; height: 180; source: "art/currency/ring" }
            CaptionPlate {
                anchors.bottom: parent.bottom
                width: parent.width
                text: root.ringNumber
            }
        }
        StoryBadge {
            objectName: "level.story"
            anchors { left: parent.left; leftMargin: 40; verticalCenter: door.verticalCenter }
            antiques: root.antiques
        }
    }
    FinishedPicture { puzzle: picture }
    SequentialAnimation {
        id: unlocking

        NumberAnimation { target: door; property: "scale"; to: 0.8; duration: 200; easing.type: Easing.InQuad }
        ScriptAction { script: spill.play() }
        NumberAnimation { target: door; property: "scale"; to: 1; duration: 420; easing { type: Easing.OutBack; overshoot: 4 } }
    }
}
