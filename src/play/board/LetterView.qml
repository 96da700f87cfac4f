pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Play
import Velmorinta.Ui

Letter {
    id: root

    readonly property var boxes: ["normal", "select", "wrong", "verify", "confirmed", "absent", "elsewhere", "correct"]
    readonly property bool showsLetter: letterVisible && type !== ""

    objectName: "cell." + row + "." + cell
    height: width
    // Lets a marker or a swelling tile overlap its neighbours.
    z: chestMarker.visible ? 2 : number > 0 ? 1 : 0
    coins: coinMarker
    chest: chestMarker
    chestAnimation: chestMarker.animation
    onTypeChanged: if (type !== "" && !active) animation.Play("Typed")
    onSparkled: sparkle.restart()

    animation: Animator {
        Clip {
            name: "Typed"

            NumberAnimation { target: tile; property: "scale"; from: 1.13; to: 1; duration: 150; easing.type: Easing.OutQuad }
            PropertyAction { target: tile; property: "rotation"; value: 0 }
        }
        Clip {
            name: "LetterBlock_Confirm"

            SequentialAnimation {
                NumberAnimation { target: tile; property: "scale"; to: 1.18; duration: 90; easing.type: Easing.OutQuad }
                NumberAnimation { target: tile; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
            }
            PropertyAction { target: tile; property: "rotation"; value: 0 }
        }
        Clip {
            name: "LetterBlock_Wrong"

            SequentialAnimation {
                NumberAnimation { target: tile; property: "rotation"; to: -7; duration: 45 }
                NumberAnimation { target: tile; property: "rotation"; to: 6; duration: 80 }
                NumberAnimation { target: tile; property: "rotation"; to: -3; duration: 70 }
                NumberAnimation { target: tile; property: "rotation"; to: 0; duration: 55 }
            }
            NumberAnimation { target: tile; property: "scale"; to: 1; duration: Theme.quick }
        }
        Clip {
            name: "LetterBlock_Startup2"

            NumberAnimation { target: tile; property: "scale"; from: 0.7; to: 1; duration: 300; easing.type: Easing.OutBack }
            PropertyAction { target: tile; property: "rotation"; value: 0 }
        }
    }

    AnimationButtonView {
        id: button

        anchors.fill: parent
        enabled: !root.blocked
        // The hint that a tap asks for has sounds of its own.
        silent: true
        onClicked: root.Call()

        CustomButtonDragThreshold { button: button.area }

        Item {
            id: tile

            anchors.fill: parent

            Picture {
                anchors.fill: parent
                source: "art/board/cell_" + (root.blocked ? "blocked" : root.boxes[root.look])
            }
            Label {
                objectName: root.objectName + ".letter"
                anchors { centerIn: parent; verticalCenterOffset: -root.height * (Display.rightToLeft ? 0.08 : 0.03) }
                visible: root.showsLetter
                text: root.type
                size: root.width * 0.53
                bold: true
                color: root.textColor
                outline: root.shadowColor
            }
            Picture {
                id: coinMarker

                anchors.centerIn: parent
                anchors.verticalCenterOffset: root.showsLetter ? -root.height * 0.28 : -root.height * 0.03
                anchors.horizontalCenterOffset: root.showsLetter ? -root.width * 0.28 : 0
                width: root.width * (root.showsLetter ? 0.28 : 0.46)
                height: width
                visible: false
                source: "art/currency/coin"
            }
        }
    }
    ChestMarker {
        id: chestMarker

        // It fills an empty cell, and gives way to a letter.
        property real aside: root.showsLetter ? 1 : 0

        x: (root.width - width) / 2 + aside * root.width * (Display.rightToLeft ? -0.34 : 0.34)
        y: (root.height - height) / 2 - root.height * (0.04 + aside * 0.26)
        width: root.width * (0.84 - aside * 0.32)
        visible: false

        Behavior on aside {
            enabled: chestMarker.visible
            NumberAnimation { duration: Theme.quick }
        }
    }
    Repeater {
        model: root.number > 0 ? 1 : 0

        // Mostly outside the row's first cell, so that even a small cell keeps room for its letter.
        RowBadge {
            x: (Display.rightToLeft ? root.width + size * 0.42 : -size * 0.42) - width / 2
            y: (root.height - height) / 2 - root.height * 0.03
            size: Math.max(root.mediumIcon === "" ? 54 : 48, Math.min(76, root.width * 0.38))
            number: root.number
            icon: root.mediumIcon
        }
    }
    Picture {
        id: spark

        x: root.width * 0.4
        y: -root.height * 0.15
        width: root.width * 0.7
        height: width
        visible: sparkle.running
        source: "art/ornaments/sparkle"

        ParallelAnimation {
            id: sparkle

            RotationAnimation { target: spark; from: -40; to: 50; duration: 420 }
            SequentialAnimation {
                NumberAnimation { target: spark; property: "scale"; from: 0; to: 1; duration: 150; easing.type: Easing.OutQuad }
                NumberAnimation { target: spark; property: "scale"; to: 0; duration: 270; easing.type: Easing.InQuad }
            }
        }
    }
}
