import QtQuick
import Velmorinta.Platform

// A festive heading.
Picture {
    id: root

    property string text
    property string textName

    width: 1200
    height: 300
    source: "art/ornaments/ribbon"

    Label {
        objectName: root.textName
        x: 190
        y: 60
        width: 820
        height: 140
        text: root.text
        size: 92
        bold: true
        color: Theme.cream
        outline: Theme.night
    }
}
