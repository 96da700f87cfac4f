pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// Bands of tile that slide in from alternate sides.
PageFade {
    id: root

    anchors.fill: parent
    stepCount: 7
    speed: 0.1

    Blocker { visible: root.invert }
    Repeater {
        model: root.stepCount

        Rectangle {
            id: band

            required property int index
            property real covered

            objectName: "fader." + index
            x: (1 - covered) * root.width * (index % 2 === 0 ? 1 : -1)
            y: index * root.height / root.stepCount - 2
            width: root.width
            height: root.height / root.stepCount + 4
            visible: covered > 0
            color: index % 2 === 0 ? Theme.turquoiseDark : Theme.lapis
            border { color: Theme.brass; width: 10 }

            Row {
                anchors.centerIn: parent
                spacing: 70

                Repeater {
                    model: 5

                    Picture { width: 200; height: 200; source: "art/ornaments/rosette" }
                }
            }
            Animator {
                id: animator

                Clip {
                    name: "PageFade_Invert"

                    NumberAnimation { target: band; property: "covered"; to: 1; duration: 440; easing.type: Easing.OutCubic }
                }
                Clip {
                    name: "PageFade"

                    NumberAnimation { target: band; property: "covered"; to: 0; duration: 360; easing.type: Easing.InCubic }
                }
            }
            Connections {
                function onStepPlayed(step: int, state: string) {
                    if (step === band.index)
                        animator.Play(state)
                }

                target: root
            }
        }
    }
}
