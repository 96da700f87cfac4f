import QtQuick
import Velmorinta.Platform

// A sunken area of a panel: the ground of a list row, a reward or a field.
Rectangle {
    radius: 32
    color: Qt.tint(Theme.parchment, "#90E2C995")
    border { color: Qt.tint(Theme.parchmentDark, "#509A6A1E"); width: 4 }
}
