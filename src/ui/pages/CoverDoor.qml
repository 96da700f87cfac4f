import QtQuick
import Velmorinta.Platform

// Half of the tiled wall, with a post of wood and brass where it meets the other half.
Item {
    id: root

    property bool isRight: false

    clip: true

    Picture {
        x: root.isRight ? -root.width : 0
        width: 2 * root.width
        height: root.height
        fill: Picture.Cover
        source: "art/backgrounds/tiles"
    }
    Rectangle {
        x: root.isRight ? 0 : root.width - width
        width: 64
        height: root.height
        color: Theme.woodDark
        border { color: Theme.night; width: 4 }

        Rectangle {
            x: root.isRight ? parent.width - width - 4 : 4
            width: 16
            height: parent.height
            color: Theme.brass
        }
    }
}
