pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Meta

// Reward lines side by side, as large as `room` and `slotWidth` allow.
Row {
    id: root

    required property var lines
    required property real room
    property real slotWidth: 210

    layoutDirection: Display.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

    Repeater {
        model: root.lines

        PrizeTile {
            required property var modelData

            objectName: root.objectName === "" ? "" : root.objectName + "." + modelData.position
            width: Math.min(root.slotWidth, root.room / Math.max(1, root.lines.length))
            line: modelData
        }
    }
}
