import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// A golden copy of a solved cell, which lifts off and carries its letter to another row.
BlockEffect {
    id: root

    animation: Animator {
        Clip {
            name: "LetterBlock_Equal2"

            NumberAnimation { target: body; property: "scale"; to: 1.6; duration: 340; easing.type: Easing.OutQuad }
            NumberAnimation { target: body; property: "opacity"; to: 0; duration: 340 }
        }
    }

    Fitted {
        piece: root

        Item {
            id: body

            anchors.fill: parent

            NumberAnimation on opacity { from: 0; to: 1; duration: 200 }
            NumberAnimation on scale { from: 1; to: 1.2; duration: 480; easing { type: Easing.OutBack; overshoot: 4 } }
            Picture { anchors { fill: parent; margins: -70 } source: "art/ornaments/glow" }
            Glaze { anchors.fill: parent; tone: Theme.brassLight; radius: 28; depth: 10; rim: 5 }
            Label {
                anchors { fill: parent; bottomMargin: 16 }
                text: root.letter
                size: 96
                bold: true
                color: Theme.ink
            }
        }
    }
}
