import QtQuick
import Velmorinta.Platform

// The letter chest on a cell. "ChestActive" swells it, rattles it and opens it after 1.65 s.
Item {
    id: root

    readonly property Animator animation: Animator {
        Clip {
            name: "ChestActive"

            SequentialAnimation {
                NumberAnimation { target: box; property: "scale"; to: 2; duration: 450; easing.type: Easing.OutBack }
                SequentialAnimation {
                    loops: 6

                    NumberAnimation { target: box; property: "rotation"; to: -9; duration: 50 }
                    NumberAnimation { target: box; property: "rotation"; to: 9; duration: 100 }
                    NumberAnimation { target: box; property: "rotation"; to: 0; duration: 50 }
                }
                PropertyAction { target: box; property: "source"; value: "art/rewards/chest_3_open" }
            }
        }
    }

    height: width

    Picture {
        anchors { fill: parent; margins: -root.width * 0.35 }
        source: "art/ornaments/glow"
    }
    Picture {
        id: box

        anchors.fill: parent
        // It swells downwards, since the tray would cut it off above the first row.
        transformOrigin: Item.Top
        source: "art/rewards/chest_3"
    }
}
