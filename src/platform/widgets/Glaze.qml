import QtQuick
import Velmorinta.Platform

// A raised, glazed tile of one colour: the face of buttons, keys and badges.
Item {
    id: root

    property color tone: Theme.turquoise
    property real radius: Theme.radius
    property real depth: 14
    property real rim: 6

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Qt.darker(root.tone, 1.55)
        border { color: Qt.darker(root.tone, 2.5); width: root.rim }
    }
    Rectangle {
        anchors { fill: parent; margins: root.rim; bottomMargin: root.rim + root.depth }
        radius: root.radius - root.rim
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(root.tone, 1.3) }
            GradientStop { position: 0.55; color: root.tone }
            GradientStop { position: 1; color: Qt.darker(root.tone, 1.1) }
        }

        Rectangle {
            anchors { fill: parent; margins: root.rim }
            radius: parent.radius - root.rim
            gradient: Gradient {
                GradientStop { position: 0; color: "#50FFFFFF" }
                GradientStop { position: 0.45; color: "#00FFFFFF" }
            }
        }
    }
}
