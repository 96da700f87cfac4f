import QtQuick
import Velmorinta.Platform

// A few words pinned to a shop tile; hidden while it has none.
Glaze {
    id: root

    property alias text: label.text

    width: Math.min(label.implicitWidth + 64, 420)
    height: label.implicitHeight + 22
    visible: text !== ""
    tone: Theme.pomegranate
    radius: 32
    depth: 6
    rim: 4

    Label {
        id: label

        anchors { fill: parent; leftMargin: 20; rightMargin: 20; bottomMargin: 8 }
        size: Theme.textTiny
        lineHeight: 1.3
        bold: true
        plain: true
        color: Theme.cream
        outline: Qt.darker(root.tone, 2.3)
    }
}
