import QtQuick
import Velmorinta.Platform

// The MenuShortcuts down one side of a page; hidden ones leave no gap.
Column {
    property bool atRight: false

    x: atRight ? parent.width - width - 24 : 24
    y: Display.safeTop + 250 + (parent.height - 2560) / 3
    width: 232
    spacing: 28
}
