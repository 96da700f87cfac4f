import QtQuick

// Lies over `target`, an item of another branch of the scene, while it is shown.
Item {
    id: root

    required property Item target
    property real reach
    readonly property rect area: {
        // A mapping does not notice that an item on the way has moved, unless its place is read here.
        let moves = 0
        for (let item = target; visible && item; item = item.parent)
            moves += item.x + item.y
        return visible && isFinite(moves) ? parent.mapFromItem(target, 0, 0, target.width, target.height) : Qt.rect(0, 0, 0, 0)
    }

    x: area.x - reach
    y: area.y - reach
    width: area.width + 2 * reach
    height: area.height + 2 * reach
}
