import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Play

LetterKey {
    id: root

    property alias buttonName: button.objectName
    readonly property bool isDown: button.containsPress
    readonly property var faces: ["normal", "absent", "elsewhere", "correct"]
    // Holds the preview bubble, above all the keys; it lies over the keyboard.
    required property Item previews

    move: Animator {
        Clip {
            name: "KeyStartup"

            SequentialAnimation {
                PauseAnimation { duration: root.index * 6 }
                ParallelAnimation {
                    NumberAnimation { target: cap; property: "opacity"; to: 1; duration: 140 }
                    NumberAnimation { target: cap; property: "scale"; to: 1; duration: Theme.smooth; easing.type: Easing.OutBack }
                }
            }
        }
        Clip {
            name: "KeyButton"

            NumberAnimation { target: cap; property: "opacity"; to: 0.16; duration: Theme.smooth }
            NumberAnimation { target: cap; property: "scale"; to: 0.86; duration: Theme.smooth }
        }
        Clip {
            name: "KeyEffect"

            PropertyAction { target: cap; property: "opacity"; value: root.isStarted ? 1 : 0.16 }
            SequentialAnimation {
                NumberAnimation { target: cap; property: "scale"; to: 1.25; duration: 140; easing.type: Easing.OutQuad }
                NumberAnimation { target: cap; property: "scale"; to: 1; duration: 420; easing.type: Easing.OutBounce }
            }
        }
    }

    AnimationButtonView {
        id: button

        anchors.fill: parent
        enabled: root.isStarted
        silent: true
        onClicked: root.Call()

        Picture {
            id: cap

            objectName: button.objectName + "." + root.faces[root.verdict]
            anchors.fill: parent
            fill: Picture.Stretch
            source: "art/board/key_" + root.faces[root.verdict]

            Label {
                anchors { centerIn: parent; verticalCenterOffset: Display.rightToLeft ? -14 : -7 }
                width: parent.width - 22
                height: parent.height
                visible: root.isStarted
                text: root.keyCode
                size: Display.rightToLeft ? 62 : 76
                bold: true
                color: root.verdict === LetterKey.Absent || root.verdict === LetterKey.Correct ? Theme.cream : Theme.ink
            }
        }
    }
    Glaze {
        id: bubble

        parent: root.previews
        // Stays on the screen above the outermost keys.
        x: root.x + Math.max(8 - root.x, Math.min((root.width - width) / 2, root.parent.width - 8 - root.x - width))
        y: root.y - height - 4
        z: 1
        width: 176
        height: 200
        visible: root.isDown
        transformOrigin: Item.Bottom
        radius: 40
        depth: 8

        NumberAnimation on scale { running: bubble.visible; from: 0.7; to: 1; duration: Theme.quick; easing.type: Easing.OutBack }

        Label {
            anchors { centerIn: parent; verticalCenterOffset: Display.rightToLeft ? -18 : -6 }
            text: bubble.visible ? root.keyCode : ""
            size: 108
            bold: true
            color: Theme.cream
            outline: Theme.turquoiseDark
        }
    }
}
