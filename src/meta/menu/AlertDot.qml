import QtQuick
import Velmorinta.Platform

// The mark on a button behind which something new waits.
Glaze {
    width: 72
    height: width
    radius: width / 2
    tone: Theme.pomegranate
    depth: 4
    rim: 4

    Label {
        anchors { fill: parent; bottomMargin: 4 }
        text: "!"
        size: Theme.textSmall
        bold: true
        color: Theme.cream
    }
}
