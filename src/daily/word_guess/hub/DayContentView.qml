import QtQuick
import Velmorinta.Platform
import Velmorinta.Daily

DayContent {
    id: root

    readonly property color tone: [Theme.parchmentLight, Theme.turquoise, Theme.leaf, Theme.pomegranate][icon]
    readonly property bool isPlain: icon === DayContent.NormalDay
    readonly property color ink: isPlain ? Theme.inkSoft : Theme.cream
    readonly property color inkEdge: isPlain ? "transparent" : Qt.darker(tone, 2.3)
    // In the order of the cycle of gifts.
    readonly property var giftLevel: [
        "currency/coins_1", "currency/rings_1", "currency/letter", "rewards/gift_1", "rewards/gift_2",
        "currency/blast", "currency/erase", "currency/rings_3", "rewards/gift_3", "currency/blast",
        "currency/erase", "rewards/gift_4", "currency/coins_2", "currency/letter", "rewards/gift_5",
        "currency/blast", "currency/rings_3", "currency/letter", "currency/word", "currency/coins_3"
    ]

    objectName: "guess.day." + isDay
    width: 240
    height: 340
    z: isCurrent ? 1 : 0
    onPassedChanged: if (passed && isCurrent) stamp.restart()
    onVictoryChanged: present.opened = 0

    gift: Animator {
        Clip {
            name: "FadeOut"

            NumberAnimation { target: present; property: "opened"; from: 0; to: 1; duration: 300; easing.type: Easing.InQuad }
        }
    }

    Picture {
        anchors.centerIn: parent
        width: 480
        height: 480
        visible: root.victory
        source: "art/ornaments/rays"

        RotationAnimation on rotation { running: root.victory; from: 0; to: 90; duration: 1800 }
    }
    Glaze {
        anchors { fill: card; margins: -13 }
        visible: root.isCurrent
        tone: Theme.brass
        radius: 46
        depth: 4
    }
    Glaze {
        id: card

        anchors.centerIn: parent
        width: 208
        height: root.isCurrent ? 310 : 284
        tone: root.tone
        radius: 34
        depth: 10
        rim: 4

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: 184
            height: 76
            text: root.passed || root.isGift ? "روز " + root.isDay : "روز"
            size: Theme.textSmall
            bold: true
            color: root.ink
            outline: root.inkEdge
        }
        Item {
            anchors { fill: parent; margins: 18; topMargin: 88; bottomMargin: 28 }

            Label {
                anchors.fill: parent
                visible: !root.passed && !root.isGift
                text: root.isDay
                size: Theme.textHuge
                bold: true
                color: root.ink
                outline: root.inkEdge
            }
            Picture {
                id: present

                property real opened: 0

                objectName: root.objectName + ".gift"
                anchors.fill: parent
                visible: root.isGift && !root.passed
                source: "art/" + root.giftLevel[root.giftIcon]
                scale: 1 + 0.8 * opened
                opacity: 1 - opened
            }
            Picture {
                id: mark

                objectName: root.objectName + ".passed"
                anchors { fill: parent; margins: 14 }
                visible: root.passed
                source: "art/icons/check"
            }
        }
    }
    NumberAnimation { id: stamp; target: mark; property: "scale"; from: 2.2; to: 1; duration: 320; easing.type: Easing.OutBack }
}
