import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// The letter chest on a cell. "ChestActive" swells it and rattles it, and its timed actions open it after 1.65 s.
Item {
    id: root

    readonly property Animator animation: Animator {
        Clip {
            name: "ChestActive"

            SequentialAnimation {
                NumberAnimation { target: chest; property: "scale"; to: 2; duration: 450; easing.type: Easing.OutBack }
                SequentialAnimation {
                    loops: 6

                    NumberAnimation { target: chest; property: "rotation"; to: -9; duration: 50 }
                    NumberAnimation { target: chest; property: "rotation"; to: 9; duration: 100 }
                    NumberAnimation { target: chest; property: "rotation"; to: 0; duration: 50 }
                }
            }
        }
    }
    readonly property bool isOpening: animation.current === "ChestActive"

    height: width

    Picture {
        anchors { fill: parent; margins: -root.width * 0.35 }
        source: "art/ornaments/glow"
    }
    Item {
        id: chest

        anchors.fill: parent
        // It swells downwards, since the tray would cut it off above the first row.
        transformOrigin: Item.Top

        Picture { id: shut; anchors.fill: parent; source: "art/rewards/chest_3" }
        Picture { id: open; anchors.fill: parent; visible: false; source: "art/rewards/chest_3_open" }
    }
    TimedAction { visible: root.isOpening; secends: 1.65; events: [shut] }
    TimedAction { visible: root.isOpening; secends: 1.65; showOrHide: true; events: [open] }
}
