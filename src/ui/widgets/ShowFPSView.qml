import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

ShowFPS {
    id: root

    // An overlay with a line above this one moves it down and restyles it.
    property alias lineY: line.y
    property alias size: line.size
    property alias align: line.align
    property alias color: line.color

    anchors.fill: parent

    Label {
        id: line

        width: root.width
        text: root.text
        size: Math.floor(root.height / 50)
        color: "white"
        latinDigits: true
    }
}
