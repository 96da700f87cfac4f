import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

// A chest that, once picked, hops to the stage, rattles and bursts open.
ChestBox {
    id: root

    property string picture
    property string name
    property string videoName
    // Where it is opened, in its parent's coordinates.
    property point stage
    property real travel: 0
    property bool lidUp: false

    signal picked
    signal videoPicked

    width: 420
    height: width
    z: isOpening ? -1 : 0
    chestOpen: body
    box: Animator {
        Clip {
            name: "Idle"

            PropertyAction { target: root; property: "travel"; value: 0 }
            PropertyAction { target: root; property: "lidUp"; value: false }
            PropertyAction { target: body; property: "opacity"; value: 1 }
            PropertyAction { target: chest; property: "rotation"; value: 0 }
            NumberAnimation { target: chest; property: "scale"; from: 0.3; to: 1; duration: 480; easing.type: Easing.OutBack }
        }
        Clip {
            name: "Open"

            SequentialAnimation {
                ScriptAction { script: Sounds.Play("CHEST_PICK") }
                NumberAnimation { target: root; property: "travel"; to: 1; duration: 700; easing.type: Easing.InOutBack }
                SequentialAnimation {
                    loops: 3

                    PauseAnimation { duration: 220 }
                    ScriptAction { script: Sounds.Play("CHEST_IDLE") }
                    NumberAnimation { target: chest; property: "rotation"; to: -8; duration: 80 }
                    NumberAnimation { target: chest; property: "rotation"; to: 8; duration: 120 }
                    NumberAnimation { target: chest; property: "rotation"; to: -5; duration: 110 }
                    NumberAnimation { target: chest; property: "rotation"; to: 0; duration: 90 }
                }
                NumberAnimation { target: chest; property: "scale"; to: 0.82; duration: 400; easing.type: Easing.InQuad }
                PropertyAction { target: root; property: "lidUp"; value: true }
                ScriptAction { script: { burst.play(); Sounds.Play("CHEST_OPEN") } }
                NumberAnimation { target: chest; property: "scale"; to: 1; duration: 420; easing { type: Easing.OutBack; overshoot: 4 } }
            }
        }
        Clip {
            name: "FadeOut"

            NumberAnimation { target: body; property: "opacity"; to: 0; duration: 400 }
        }
    }

    Item {
        id: body

        x: root.travel * (root.stage.x - root.x - width / 2)
        y: root.travel * (root.stage.y - root.y - height / 2)
        width: root.width
        height: root.height

        Picture {
            anchors.centerIn: parent
            width: 1200
            height: width
            visible: root.lidUp
            scale: root.lidUp ? 1 : 0
            rotation: root.lidUp ? 0 : -60
            source: "art/ornaments/rays"

            Behavior on scale { NumberAnimation { duration: 400 } }
            Behavior on rotation { NumberAnimation { duration: 2200; easing.type: Easing.OutCubic } }
        }
        SpriteButtonView {
            id: chest

            objectName: root.name
            anchors.fill: parent
            enabled: root.tappable
            interactable: root.tappable || root.isOpening
            onButtonEvent: root.picked()

            // Drawn at the size it has on the stage, so that it is sharp there.
            Picture {
                anchors.centerIn: parent
                width: 680
                height: width
                scale: (root.width + (width - root.width) * root.travel) / width
                opacity: root.tappable || root.isOpening ? 1 : 0.45
                source: root.lidUp ? root.picture + "_open" : root.picture
                tint: chest.tint

                Behavior on opacity { NumberAnimation { duration: Theme.smooth } }
            }
        }
        Burst { id: burst; anchors.centerIn: parent; width: 1000; sparkles: 12; duration: 800 }
    }
    Button {
        objectName: root.videoName
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -50 }
        width: 380
        height: 136
        visible: root.videoAd
        tone: Theme.sky
        icon: "art/icons/video"
        text: "باز کن"
        textSize: Theme.textSmall
        onClicked: root.videoPicked()
    }
}
