import QtQuick
import Velmorinta.Platform

// A few words on a dark strip, readable over any picture.
Rectangle {
    id: root

    property string text
    property int lines: 1

    implicitWidth: 232
    implicitHeight: 24 + 44 * lines
    radius: height / 2 / lines
    color: Theme.night
    border { color: Theme.brass; width: 4 }

    Label {
        id: label

        anchors { fill: parent; margins: wrap ? 10 : 0; leftMargin: 16; rightMargin: 16 }
        size: wrap ? 38 : root.height * 0.56
        wrap: root.lines > 1
        lineHeight: wrap ? 1.2 : 1.5
        bold: true
        color: Theme.cream

        // Hidden, it keeps its last text, so that a countdown nobody sees draws no frame.
        Binding on text { value: root.text; when: label.visible; restoreMode: Binding.RestoreNone }
    }
}
