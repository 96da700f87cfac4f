pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Play
import Velmorinta.Meta

// Its controls are named after it: NAME.box.N, NAME.video.N, NAME.slot.N and NAME.close.
LevelReward {
    id: root

    property string title
    property string chest: "art/rewards/chest_2"
    property string background: "art/backgrounds/reward_blue"

    anchors.fill: parent
    visible: false
    chestRoot: chests
    rewardRoot: rewards
    coinPack: pack
    collects: ["art/currency/coin", "art/currency/ring", "art/currency/letter", "art/currency/erase", "art/currency/blast", "art/currency/word"]
    getSound: "sound/REWARD_OPEN"
    collectSound: "sound/PIECE_LAND"
    rewardCollect: Component {
        PuzzleCollectView { width: 250 }
    }

    Blocker {}
    ScreenBackground { source: root.background }
    Item {
        anchors.centerIn: parent
        width: parent.width
        height: 2560

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 250
            text: root.title
        }
        Label {
            objectName: root.objectName + ".prompt"
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.selectEvent ? 1670 : 900
            width: 1240
            height: 130
            visible: !root.selectEvent || root.canClose
            text: !root.selectEvent ? "یک صندوقچه را انتخاب کن!"
                : root.completedEvent ? "مبارکت باشد!" : "با دیدن یک ویدئو، یکی دیگر هم باز کن!"
            size: root.selectEvent ? Theme.textBody : Theme.textTitle
            bold: true
            color: Theme.cream
            outline: Theme.night
        }
        // Outside the chests' item, whose children are the chests alone.
        Picture {
            z: -1
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1450 - height / 2
            width: 1700
            height: width
            visible: !root.selectEvent
            opacity: 0.6
            source: "art/ornaments/rays"
        }
        Item {
            id: chests

            z: -1
            anchors.fill: parent

            Repeater {
                model: 3

                ChestBoxView {
                    id: box

                    required property int index

                    x: 60 + index * 450
                    y: isOpening ? 1120 : root.selectEvent ? 1760 : 1240
                    name: root.objectName + ".box." + index
                    videoName: root.objectName + ".video." + index
                    picture: root.chest
                    stage: Qt.point(720, 1360)
                    onPicked: root.OpenChest(box)
                    onVideoPicked: root.OpenChestByVideoAd(box)

                    Behavior on y {
                        enabled: root.visible

                        NumberAnimation { duration: 500; easing.type: Easing.InOutQuad }
                    }
                }
            }
        }
        Row {
            id: rewards

            anchors.horizontalCenter: parent.horizontalCenter
            y: 590
            spacing: 50
            layoutDirection: Display.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            Repeater {
                model: 3

                RewardSlot {
                    required property int index

                    objectName: root.objectName + ".slot." + index
                    width: 320

                    Rectangle {
                        z: -1
                        anchors { fill: parent; margins: -8; bottomMargin: 44 }
                        radius: Theme.radius
                        color: Theme.shadow
                        border { color: Theme.brass; width: 6 }
                    }
                }
            }
        }
        Button {
            objectName: root.objectName + ".close"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 2320
            width: 620
            visible: root.canClose
            text: "ادامه"
            onClicked: root.Close()
        }
    }
    CoinPackView {
        id: pack

        name: root.objectName + ".coins"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Display.safeTop + 70 }
    }
}
