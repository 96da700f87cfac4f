import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

CoinPick {
    id: root

    // However large it starts, it arrives at about the size of the counter's coin.
    readonly property real landingScale: Math.min(1, 120 / side)
    readonly property real side: Math.min(fit.x * defaultRect.width, fit.y * defaultRect.height, 280) * 0.85

    animation: Animator {
        Clip {
            name: "CoinSprite_Startup"

            NumberAnimation { target: body; property: "scale"; from: 0.3; to: 1; duration: 300; easing { type: Easing.OutBack; overshoot: 3 } }
            NumberAnimation { target: body; property: "anchors.verticalCenterOffset"; to: -50; duration: 400; easing.type: Easing.OutQuad }
        }
        Clip {
            name: "CoinSprite"

            SequentialAnimation {
                NumberAnimation { target: body; property: "scale"; to: 1; duration: 120 }
                NumberAnimation { target: body; property: "scale"; to: root.landingScale; duration: 600 }
            }
            NumberAnimation { target: body; property: "anchors.verticalCenterOffset"; to: 0; duration: 600 }
            NumberAnimation { target: spin; property: "turn"; from: 0; to: 4 * Math.PI; duration: 800; easing.type: Easing.OutQuad }
        }
    }

    Item {
        id: body

        anchors.centerIn: parent
        width: root.side
        height: width

        Picture { anchors { fill: parent; margins: -body.width * 0.35 } source: "art/ornaments/glow" }
        Picture {
            anchors.fill: parent
            source: "art/currency/coin"
            transform: Scale {
                id: spin

                property real turn: 0

                origin.x: body.width / 2
                xScale: 0.2 + 0.8 * Math.abs(Math.cos(turn))
            }
        }
    }
}
