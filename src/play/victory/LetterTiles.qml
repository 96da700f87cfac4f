pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Play

// Letters on tiles of the board, in reading order, that spring up one after another.
Row {
    id: root

    property var letters: []
    // Each tile's label is named this and its place.
    property string namePrefix
    property string tile: "art/board/cell_confirmed"
    property color ink: Theme.ink
    property real room: 1000
    readonly property real tileSize: Math.min(190, room / Math.max(1, letters.length) - spacing)

    spacing: 12
    layoutDirection: Display.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

    Repeater {
        model: root.letters

        PopIn {
            id: slot

            required property int index
            required property string modelData

            width: root.tileSize
            height: width
            delay: 600 + index * 110

            Picture { anchors.fill: parent; source: root.tile }
            Label {
                objectName: root.namePrefix + slot.index
                anchors { centerIn: parent; verticalCenterOffset: -slot.height * (Display.rightToLeft ? 0.08 : 0.03) }
                text: slot.modelData
                size: slot.width * 0.53
                bold: true
                color: root.ink
            }
        }
    }
}
