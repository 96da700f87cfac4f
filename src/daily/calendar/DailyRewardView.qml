pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Daily

DailyReward {
    id: root

    implicitHeight: 430
    starRoot: milestones
    starIcon: icon
    animation: Animator {
        Clip {
            name: "LetterBlock_Confirm2"

            NumberAnimation { target: icon; property: "scale"; from: 1.5; to: 1; duration: 420; easing.type: Easing.OutBack }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 64
        color: Qt.alpha(Theme.woodDark, 0.94)
        border { color: Theme.brass; width: 8 }
    }
    Slider {
        id: track

        x: Display.rightToLeft ? 90 : root.width - width - 90
        y: 300
        width: root.width - 230
        value: root.value / root.total
        tone: Theme.brass
    }
    Item {
        id: milestones

        anchors { left: track.left; right: track.right }
        y: 40

        Repeater {
            model: 5

            StarContentsView {
                required property int index
                // Where the track's fill, which starts as a round cap, ends at this many stars.
                readonly property real along: 56 + (track.width - 96) * unlockValue / root.total

                objectName: "calendar.milestone." + index
                x: (Display.rightToLeft ? track.width - along : along) - width / 2
                chest: "art/rewards/chest_" + (index + 1)
            }
        }
    }
    Picture {
        id: icon

        x: Display.rightToLeft ? root.width - width - 20 : 20
        anchors { verticalCenter: track.verticalCenter; verticalCenterOffset: -20 }
        width: 184
        height: width
        source: "art/rewards/star"

        Label {
            objectName: "calendar.stars"
            anchors { fill: parent; topMargin: 20 }
            text: root.currentStar
            size: root.currentStar < 10 ? Theme.textBody : Theme.textSmall
            bold: true
        }
    }
}
