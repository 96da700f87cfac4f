pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

// A wheel on a screen of its own. What it holds goes beneath the wheel; its controls are named after `name`.
SpinScript {
    id: root

    default property alias controls: controls.data
    required property string name
    required property string title
    required property string disc
    property string background: "art/backgrounds/reward_blue"
    property color tone: Theme.turquoise
    readonly property bool usable: isArmed && spinUnlocked

    component Swing: NumberAnimation {
        property real speed: 1

        property: "rotation"
        to: 0
        duration: Math.min(700, 500 / speed)
        easing.type: Easing.OutBack
    }

    anchors.fill: parent
    panel: window
    wheelSound: "sound/WHEEL_TICK"
    winSound: "sound/WHEEL_WIN"
    onStartEvent: burst.play()
    onFastEventChanged: if (fastEvent) prizeBurst.play()
    turnAnimation: Animator {
        Clip {
            name: "ArrowRight"

            Swing { target: pointer; from: -26; speed: root.turnSpeed }
        }
        Clip {
            name: "ArrowLeft"

            Swing { target: pointer; from: 26; speed: root.turnSpeed }
        }
    }

    data: ClosableWindow {
        id: window

        objectName: root.name

        ScreenBackground { source: root.background }
        Picture {
            anchors.centerIn: wheel
            width: 1700
            height: width
            opacity: 0.55
            source: "art/ornaments/rays"
        }
        TitlePlate {
            id: heading

            anchors { horizontalCenter: parent.horizontalCenter; bottom: wheel.top; bottomMargin: 150 }
            width: 860
            height: 190
            text: root.title
            tone: root.tone
        }
        IconButton {
            objectName: root.name + ".close"
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: heading.verticalCenter }
            visible: root.isArmed
            icon: "art/icons/close"
            tone: Theme.pomegranate
            onClicked: root.Close()
        }
        Item {
            id: wheel

            anchors { centerIn: parent; verticalCenterOffset: -170 }
            width: 1300
            height: width

            Item {
                id: axis

                anchors.centerIn: parent
                width: parent.width * 0.86
                height: width
                rotation: -root.wheelAxisNumber

                Picture {
                    anchors.fill: parent
                    source: root.disc
                }
                Repeater {
                    model: root.rewardsAfter

                    Item {
                        id: sector

                        required property var modelData

                        anchors.fill: parent
                        rotation: modelData.position * 360 / root.rewardsAfter.length

                        PrizeTile {
                            objectName: root.name + ".prize." + sector.modelData.position
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 36
                            width: 224
                            line: sector.modelData
                        }
                    }
                }
            }
            Picture {
                anchors.fill: parent
                source: "art/rewards/wheel_rim"
            }
            Picture {
                anchors.centerIn: parent
                width: 260
                height: width
                source: "art/rewards/wheel_hub"
            }
            Burst {
                id: burst

                anchors.centerIn: parent
                width: 800
            }
            Burst {
                id: prizeBurst

                anchors.horizontalCenter: parent.horizontalCenter
                width: 620
                duration: 800
                sparkles: 12
            }
            Picture {
                id: pointer

                anchors.horizontalCenter: parent.horizontalCenter
                y: -84
                width: 240
                height: width
                transformOrigin: Item.Top
                source: "art/rewards/wheel_pointer"
            }
        }
        Item {
            id: controls

            anchors { top: wheel.bottom; topMargin: 24; horizontalCenter: parent.horizontalCenter }
            width: 860
            height: 640
        }
    }
}
