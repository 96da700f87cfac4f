import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// Goes beneath what it is to light up.
HintEffect {
    id: root

    anchors.fill: parent
    glow: halo
    hint: Animator {
        Clip {
            name: "HintEffect"

            NumberAnimation { target: halo; property: "scale"; from: 0.6; to: 1; duration: 1200; easing.type: Easing.OutQuad }
            SequentialAnimation {
                NumberAnimation { target: halo; property: "opacity"; from: 0; to: 1; duration: 350 }
                ScriptAction { script: burst.play() }
                NumberAnimation { target: halo; property: "opacity"; to: 0; duration: 850; easing.type: Easing.InQuad }
            }
        }
    }

    Picture {
        id: halo

        anchors { fill: parent; margins: -root.height * 0.7 }
        visible: false
        source: "art/ornaments/glow"
    }
    Burst { id: burst; anchors.centerIn: parent; width: root.height * 2.2; duration: 800 }
}
