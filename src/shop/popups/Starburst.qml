import QtQuick
import Velmorinta.Platform

// A few words on a red seal, stuck on at a slant.
Picture {
    id: root

    property string text

    width: 260
    height: width
    rotation: -12
    source: "art/rewards/badge"

    Label {
        anchors { fill: parent; margins: root.width * 0.2 }
        text: root.text
        size: Theme.textSmall
        lineHeight: 1.2
        wrap: true
        bold: true
        plain: true
        color: Theme.cream
    }
}
