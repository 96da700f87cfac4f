pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Play

BlockLetter {
    id: root

    property real cellSize
    // From one cell to the next.
    property real pitch

    objectName: "row." + row
    height: cellSize

    letterTemplate: LetterView {
        x: Display.rightToLeft ? root.width - width - cell * root.pitch : cell * root.pitch
        width: root.cellSize
    }

    SequentialAnimation on opacity {
        PropertyAction { value: 0 }
        PauseAnimation { duration: root.row * 25 }
        NumberAnimation { to: 1; duration: Theme.smooth }
    }
}
