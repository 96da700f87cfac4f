import QtQuick
import Velmorinta.Platform

// A track filled to `value`, 0 to 1, from where the reader begins.
Rectangle {
    id: root

    property real value
    property color tone: Theme.turquoise
    property string text

    implicitWidth: 600
    implicitHeight: 76
    radius: height / 2
    color: Theme.night
    border { color: Theme.brass; width: 6 }

    Glaze {
        readonly property real room: root.width - 20

        x: Display.rightToLeft ? root.width - width - 10 : 10
        y: 10
        width: room * Math.min(1, root.value)
        height: root.height - 20
        visible: root.value > 0
        tone: root.tone
        radius: Math.min(width, height) / 2
        depth: 0
        rim: 2
    }
    Label {
        anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
        text: root.text
        size: root.height * 0.62
        bold: true
        color: Theme.cream
        outline: Theme.night
    }
}
