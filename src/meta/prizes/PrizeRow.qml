pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// Reward lines side by side, as large as `room` and `slotWidth` allow.
Row {
    id: root

    required property var lines
    required property real room
    property real slotWidth: 200

    layoutDirection: Display.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

    Repeater {
        model: root.lines

        RewardSlot {
            required property var modelData

            objectName: root.objectName === "" ? "" : root.objectName + "." + modelData.position
            width: Math.min(root.slotWidth, root.room / Math.max(1, root.lines.length))
            icon: modelData.icon
            text: modelData.amount
        }
    }
}
