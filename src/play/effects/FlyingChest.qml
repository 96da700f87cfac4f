import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// The letter chest on its way to a cell.
EffectPiece {
    objectName: "effects.chest"
    visible: false
    animation: Animator {
        Clip {
            name: "LetterBlock_Startup2"

            NumberAnimation { target: body; property: "scale"; from: 0; to: 1; duration: 450; easing { type: Easing.OutBack; overshoot: 2.5 } }
            NumberAnimation { target: rays; property: "rotation"; from: 0; to: 60; duration: 1400 }
            PropertyAction { target: rays; property: "opacity"; value: 1 }
        }
        Clip {
            name: "LetterBlock_Confirm"

            NumberAnimation { target: body; property: "scale"; to: 0.6; duration: 300; easing.type: Easing.InBack }
            NumberAnimation { target: rays; property: "opacity"; to: 0; duration: 200 }
        }
    }

    Item {
        id: body

        anchors.centerIn: parent
        width: 520
        height: 520

        Picture { anchors { fill: parent; margins: -200 } source: "art/ornaments/glow" }
        Picture { id: rays; anchors { fill: parent; margins: -260 } source: "art/ornaments/rays" }
        Picture { anchors.fill: parent; source: "art/rewards/chest_3" }
    }
}
