import QtQuick
import Velmorinta.Platform

// The ground of a shop tile: parchment in a glazed frame.
Item {
    id: root

    property color tone: Theme.turquoise

    Rectangle {
        anchors { fill: parent; topMargin: 14; bottomMargin: -14 }
        radius: 56
        color: Theme.shadow
    }
    Glaze {
        anchors.fill: parent
        tone: root.tone
        radius: 56
        depth: 8
    }
    Rectangle {
        anchors { fill: parent; margins: 20; bottomMargin: 26 }
        radius: 38
        border { color: Theme.brass; width: 5 }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.parchmentLight }
            GradientStop { position: 1; color: Theme.parchment }
        }
    }
}
