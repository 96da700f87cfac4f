import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// A hint's picture that swells, trembles and bursts after `duration`.
OneShot {
    id: root

    property alias icon: picture.source
    property int duration

    width: 420
    height: 420

    Item {
        id: body

        anchors.fill: parent

        Picture { anchors { fill: parent; margins: -240 } source: "art/ornaments/glow" }
        Picture { id: rays; anchors { fill: parent; margins: -240 } source: "art/ornaments/rays" }
        Picture { id: picture; anchors.fill: parent }
    }
    Burst { id: burst; anchors.centerIn: parent; width: 900; sparkles: 12 }

    run: ParallelAnimation {
        NumberAnimation { target: rays; property: "rotation"; from: 0; to: 70; duration: root.duration }
        SequentialAnimation {
            loops: Math.round(root.duration / 160)

            NumberAnimation { target: picture; property: "rotation"; to: 7; duration: 80 }
            NumberAnimation { target: picture; property: "rotation"; to: -7; duration: 80 }
        }
        SequentialAnimation {
            NumberAnimation { target: body; property: "scale"; from: 0; to: 0.85; duration: 280; easing.type: Easing.OutBack }
            NumberAnimation { target: body; property: "scale"; to: 1.15; duration: Math.max(0, root.duration - 280); easing.type: Easing.InQuad }
            ScriptAction { script: burst.play() }
            NumberAnimation { target: body; property: "scale"; to: 0; duration: 120 }
            PauseAnimation { duration: burst.duration }
        }
    }
}
