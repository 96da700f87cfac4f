import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

PuzzleCollect {
    id: root

    implicitWidth: 200
    implicitHeight: width
    puzzle: "art/rewards/puzzle_piece"
    onStoppedChanged: landing.play()
    animation: Animator {
        Clip {
            name: "LetterBlock_Startup2"

            NumberAnimation { target: body; property: "scale"; from: 0; to: 1; duration: 380; easing { type: Easing.OutBack; overshoot: 3 } }
        }
    }

    Item {
        id: body

        anchors.fill: parent
        visible: !root.stopped

        Picture { anchors { fill: parent; margins: -root.width * 0.4 } source: "art/ornaments/glow" }
        Picture { anchors.fill: parent; source: root.puzzle }
    }
    Burst {
        id: landing

        anchors.centerIn: parent
        width: root.width * 1.8
    }
}
