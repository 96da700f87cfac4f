pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

DialogReward {
    id: root

    readonly property real bigWidth: Math.min(560, 1200 / Math.max(1, bigCount))
    readonly property real otherWidth: Math.min(bigCount > 0 ? 270 : 440, 1240 / Math.max(1, otherCount))

    objectName: "reward.window"
    anchors.fill: parent
    visible: false
    openClip: "sound/REWARD_OPEN"
    buttonClip: "sound/REWARD_BUTTON"
    coins: pack
    firstIcon: firstPlace
    onVisibleChanged: if (visible) opening.restart(); else opening.stop()

    Blocker {}
    ScreenBackground { source: root.background === "" ? "art/backgrounds/night" : root.background }
    Picture {
        id: rays

        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: rewards.top; verticalCenterOffset: (root.bigCount > 0 ? big.height : other.height) * 0.4 }
        width: 1400
        height: 1400
        opacity: 0.75
        source: "art/ornaments/rays"
    }
    Picture {
        id: ribbon

        anchors { horizontalCenter: parent.horizontalCenter; bottom: rewards.top; bottomMargin: 110 }
        width: 1200
        height: 300
        source: "art/ornaments/ribbon"

        Label {
            objectName: "reward.banner"
            x: 190
            y: 60
            width: 820
            height: 140
            visible: text !== ""
            text: root.banner
            size: 100
            bold: true
            color: Theme.cream
            outline: Theme.night
        }
        // Where the text says it already, the ribbon is adorned in place of the word.
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -20 }
            spacing: 36
            visible: root.banner === ""

            Picture { anchors.verticalCenter: parent.verticalCenter; width: 70; height: 70; source: "art/ornaments/sparkle" }
            Picture { width: 150; height: 150; source: "art/ornaments/rosette" }
            Picture { anchors.verticalCenter: parent.verticalCenter; width: 70; height: 70; source: "art/ornaments/sparkle" }
        }
    }
    Item {
        id: rewards

        anchors { centerIn: parent; verticalCenterOffset: -110 }
        width: parent.width
        height: big.height + other.anchors.topMargin + other.height

        Item {
            id: firstPlace

            x: Display.rightToLeft ? big.x + big.width - root.bigWidth * 0.9 : big.x + root.bigWidth * 0.1
            y: root.bigWidth * 0.05
            width: root.bigWidth * 0.8
            height: width
        }
        Row {
            id: big

            anchors.horizontalCenter: parent.horizontalCenter
            width: root.bigCount * root.bigWidth
            height: root.bigCount > 0 ? root.bigWidth * 1.2 : 0
            layoutDirection: Display.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            Repeater {
                model: root.bigRewards

                RewardSlot {
                    required property var modelData

                    objectName: "reward.big." + modelData.position
                    width: root.bigWidth
                    icon: modelData.icon
                    text: modelData.amount
                    effect: true
                }
            }
        }
        Row {
            id: other

            anchors { horizontalCenter: parent.horizontalCenter; top: big.bottom; topMargin: root.bigCount > 0 && root.otherCount > 0 ? 70 : 0 }
            width: root.otherCount * root.otherWidth
            height: root.otherCount > 0 ? root.otherWidth * 1.2 : 0
            layoutDirection: big.layoutDirection

            Repeater {
                model: root.otherRewards

                RewardSlot {
                    required property var modelData

                    objectName: "reward.other." + modelData.position
                    width: root.otherWidth
                    icon: modelData.icon
                    text: modelData.amount
                    effect: root.bigCount === 0
                }
            }
        }
    }
    Label {
        id: caption

        objectName: "reward.text"
        anchors { horizontalCenter: parent.horizontalCenter; top: rewards.bottom; topMargin: 60 }
        width: 1200
        height: 300
        visible: text !== ""
        text: root.text
        size: Theme.textTitle
        wrap: true
        bold: true
        color: Theme.cream
        outline: Theme.night
    }
    Button {
        id: verify

        objectName: "reward.verify"
        anchors { horizontalCenter: parent.horizontalCenter; top: caption.bottom; topMargin: 60 }
        width: 720
        height: 190
        visible: root.isVerifyShown
        text: root.verifyText
        textSize: Theme.textTitle
        onVisibleChanged: if (visible) offer.restart()
        onClicked: root.Confirm()
    }
    CoinPackView {
        id: pack

        name: "reward.coins"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Display.safeTop + 90 }
    }
    ParallelAnimation {
        id: opening

        NumberAnimation { target: ribbon; property: "scale"; from: 0.4; to: 1; duration: 420; easing.type: Easing.OutBack }
        NumberAnimation { target: rays; property: "scale"; from: 0.2; to: 1; duration: 600; easing.type: Easing.OutCubic }
        NumberAnimation { target: rays; property: "rotation"; from: -90; to: 0; duration: 3000; easing.type: Easing.OutCubic }
    }
    NumberAnimation { id: offer; target: verify; property: "scale"; from: 0.6; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
}
