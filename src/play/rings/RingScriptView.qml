import QtQuick
import Velmorinta.Platform
import Velmorinta.Play

// The ring counter, which drops in over the clue while its rings are placed.
RingScript {
    id: root

    width: 620
    height: 220
    visible: false
    icon: ring

    animation: Animator {
        Clip {
            name: "RingStartup"

            NumberAnimation { target: root; property: "scale"; from: 0; to: 1; duration: 350; easing.type: Easing.OutBack }
        }
        Clip {
            name: "RingBack"

            NumberAnimation { target: root; property: "scale"; to: 0; duration: 380; easing.type: Easing.InBack }
        }
    }

    Glaze { anchors.fill: parent; tone: Theme.brass; radius: height / 2; depth: 8 }
    Glaze { anchors { fill: parent; margins: 16; bottomMargin: 22 } tone: Theme.lapis; radius: height / 2; depth: 0; rim: 4 }
    Picture { anchors { fill: ring; margins: -90 } source: "art/ornaments/glow" }
    Picture { id: ring; x: 50; y: -30; width: 260; height: 260; source: "art/currency/ring" }
    Label {
        objectName: "rings.count"
        anchors { fill: parent; leftMargin: 310; rightMargin: 70; bottomMargin: 8 }
        text: root.ringNumber
        size: Theme.textHuge
        bold: true
        color: Theme.cream
        outline: Theme.night
    }
}
