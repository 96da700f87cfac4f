import QtQuick
import Velmorinta.Platform

// A few words on a dark strip, readable over any picture.
Rectangle {
    id: root

    property string text

    implicitWidth: 232
    implicitHeight: 68
    radius: height / 2
    color: Theme.night
    border { color: Theme.brass; width: 4 }

    Label {
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
        text: root.text
        size: root.height * 0.56
        bold: true
        color: Theme.cream
    }
}
