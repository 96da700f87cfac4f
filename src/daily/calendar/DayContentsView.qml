import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Daily

DayContents {
    id: root

    readonly property bool isOff: status === DayContents.Off
    readonly property bool isLocked: status === DayContents.Lock
    readonly property bool isSelected: status === DayContents.Select
    readonly property bool isBright: isSelected || status === DayContents.Success

    z: isSelected ? 1 : 0
    star: starPicture
    onIsSelectedChanged: animation.Play(isSelected ? "AlarmBox" : "AlarmBoxPause")

    animation: Animator {
        Clip {
            name: "AlarmBox"

            SequentialAnimation {
                loops: 4

                NumberAnimation { target: tile; property: "scale"; to: 1.1; duration: 320; easing.type: Easing.InOutSine }
                NumberAnimation { target: tile; property: "scale"; to: 1; duration: 320; easing.type: Easing.InOutSine }
            }
        }
        Clip {
            name: "AlarmBoxPause"

            NumberAnimation { target: tile; property: "scale"; to: 1; duration: Theme.smooth }
        }
        Clip {
            name: "LetterBlock_Confirm"

            ScriptAction { script: sparkles.play() }
            NumberAnimation { target: tile; property: "scale"; to: 1.3; duration: Theme.quick }
        }
    }

    AnimationButtonView {
        id: tile

        objectName: "calendar.day." + root.number
        anchors { fill: parent; margins: 6 }
        visible: root.number > 0
        enabled: !root.isOff
        onClicked: root.tapped()

        Inset {
            anchors.fill: parent
            visible: root.isOff
            opacity: 0.55
        }
        Glaze {
            anchors.fill: parent
            visible: !root.isOff
            tone: root.isSelected ? Theme.turquoise : root.isBright ? Theme.lapis : Theme.parchmentDark
            radius: 32
            depth: 10
            rim: 4
        }
        Label {
            width: parent.width
            height: root.isOff ? parent.height : parent.height * 0.54
            text: root.number
            size: Theme.textButton
            bold: true
            color: root.isOff ? Theme.stone : root.isBright ? Theme.cream : Theme.ink
        }
        Picture {
            id: starPicture

            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.67 - height / 2
            width: parent.height * (root.isLocked ? 0.32 : 0.44)
            height: width
            visible: !root.isOff
            source: root.isLocked ? "art/icons/lock" : root.hasStar ? "art/rewards/star" : "art/rewards/star_empty"
            tint: root.hasStar ? "transparent" : Qt.alpha(root.isBright ? Theme.cream : Theme.brassDark, 0.6)
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            width: 128
            height: 48
            visible: root.isToday
            radius: height / 2
            color: Theme.pomegranate
            border { color: Theme.cream; width: 3 }

            Label {
                anchors { fill: parent; bottomMargin: 6 }
                text: "امروز"
                size: 34
                bold: true
                color: Theme.cream
            }
        }
    }
    Burst {
        id: sparkles

        anchors.centerIn: parent
        width: 420
    }
}
