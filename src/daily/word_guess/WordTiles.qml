pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform

// A word spelled out on the board's tiles.
Row {
    id: root

    property string word
    property int count: word.length
    // The look of every tile, except where `looks` names another.
    property string look: "normal"
    property var looks: ({})
    property real tileSize: 140

    layoutDirection: Qt.RightToLeft
    spacing: 4

    Repeater {
        model: root.count

        Picture {
            id: tile

            required property int index
            readonly property string look: root.looks[index] ?? root.look

            width: root.tileSize
            height: width
            source: "art/board/cell_" + look

            Label {
                anchors { centerIn: parent; verticalCenterOffset: -tile.height * 0.08 }
                text: root.word.charAt(tile.index)
                size: tile.width * 0.53
                bold: true
                plain: true
                color: tile.look === "correct" || tile.look === "absent" ? Theme.cream : Theme.ink
            }
        }
    }
}
