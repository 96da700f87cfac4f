import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// A hand that taps this item's centre half a second after it is shown, and then leaves and hides.
EffectPiece {
    id: root

    visible: false
    onVisibleChanged: visible ? animation.Play("Tap") : animation.Stop()
    animation: Animator {
        Clip {
            name: "Tap"

            SequentialAnimation {
                NumberAnimation { target: hand; property: "away"; from: 1; to: 0; duration: 340; easing.type: Easing.OutCubic }
                NumberAnimation { target: hand; property: "scale"; from: 1; to: 0.8; duration: 140; easing.type: Easing.InQuad }
                ScriptAction { script: burst.play() }
                NumberAnimation { target: hand; property: "scale"; to: 1; duration: 160; easing.type: Easing.OutBack }
                NumberAnimation { target: hand; property: "away"; to: 1; duration: 360; easing.type: Easing.InQuad }
                PropertyAction { target: root; property: "visible"; value: false }
            }
        }
    }

    Fitted {
        piece: root

        Burst { id: burst; anchors.centerIn: parent }
        Picture {
            id: hand

            property real away: 1

            x: (parent.width - width) / 2 + 140 * away
            y: parent.height / 2 + 220 * away
            width: 240
            height: 300
            source: "art/hand"
            transformOrigin: Item.Top
            rotation: -18
            opacity: 1 - away * away
        }
    }
}
