import QtQuick
import Velmorinta.Platform

// The MenuShortcuts down one side of a page; hidden ones leave no gap.
Item {
    id: root

    default property alias content: column.data
    // The parent for a shortcut that is made later.
    readonly property Item list: column
    property bool atRight: false

    x: atRight ? parent.width - width - 28 : 28
    y: Display.safeTop + 260 + (parent.height - 2560) / 3
    width: 232
    height: column.height
    // More than six would reach the cards at the bottom.
    scale: Math.min(1, 1610 / Math.max(1, height))
    transformOrigin: Item.Top

    data: [
        // Sets them off from the wares on the shelves behind.
        Rectangle {
            anchors { fill: parent; margins: -14; topMargin: -26; bottomMargin: -26 }
            visible: column.visibleChildren.length > 0 && column.height > 0
            radius: 64
            color: Qt.alpha(Theme.night, 0.72)
        },
        Column {
            id: column

            width: root.width
            spacing: 28
        }
    ]
}
