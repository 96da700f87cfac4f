pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

// A wooden shelf on which the keys run towards their chest.
KeysSystem {
    id: root

    width: 1200
    height: 220
    chest: "art/rewards/chest_2"
    target: button
    effect: landing
    getSound: "sound/PIECE_FLY"
    collectSound: "sound/KEY_COLLECT"
    counterSound: "sound/BAR_FILL"
    collect: Component {
        PuzzleCollectView { width: 240; puzzle: "art/currency/key" }
    }
    animator: Animator {
        Clip {
            name: "LetterBlock_Confirm"

            NumberAnimation { target: root; property: "scale"; from: 1.06; to: 1; duration: 360; easing.type: Easing.OutBack }
        }
    }

    Glaze { anchors.fill: parent; tone: Theme.wood; radius: 64 }
    Picture {
        id: key

        anchors { right: parent.right; rightMargin: 36; verticalCenter: slider.verticalCenter }
        width: 160
        height: width
        source: "art/currency/key"
    }
    Slider {
        id: slider

        objectName: "level.keys"
        anchors { left: button.right; right: key.left; margins: 12; verticalCenter: parent.verticalCenter; verticalCenterOffset: -6 }
        height: 94
        tone: Theme.brass
        value: root.bar / root.barSize
        text: root.number
    }
    Picture {
        anchors.centerIn: button
        width: 560
        height: width
        visible: root.completedEvent
        source: "art/ornaments/rays"
    }
    AnimationButtonView {
        id: button

        objectName: "level.chest"
        x: 24
        y: -54
        width: 290
        height: width
        onClicked: root.CollectChest()

        Picture {
            anchors.fill: parent
            source: root.chest

            SequentialAnimation on rotation {
                running: root.completedEvent && root.visible
                loops: 4
                alwaysRunToEnd: true

                NumberAnimation { to: -9; duration: 90 }
                NumberAnimation { to: 9; duration: 140 }
                NumberAnimation { to: 0; duration: 260; easing.type: Easing.OutBack }
                PauseAnimation { duration: 600 }
            }
        }
        CaptionPlate {
            objectName: "level.chest.ready"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -14 }
            visible: root.completedEvent
            color: Theme.pomegranate
            text: "باز کن!"
        }
    }
    Burst { id: landing; anchors.centerIn: button; width: 460 }
}
