import QtQuick
import Velmorinta.Ui

// The look of a FixedScale: drawn at its design size, and scaled about its centre to fit.
Item {
    id: root

    required property FixedScale piece

    anchors.centerIn: parent
    width: piece.defaultRect.width
    height: piece.defaultRect.height
    transform: Scale {
        origin { x: root.width / 2; y: root.height / 2 }
        xScale: root.piece.fit.x
        yScale: root.piece.fit.y
    }
}
