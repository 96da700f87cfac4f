import QtQuick
import Velmorinta.Platform

// A few large words on a ribbon.
Picture {
    id: root

    property string text
    property string textName

    width: 1200
    height: width / 4
    source: "art/ornaments/ribbon"

    Label {
        objectName: root.textName
        x: root.width * 0.17
        y: root.height * 0.14
        width: root.width * 0.66
        height: root.height * 0.54
        text: root.text
        size: root.width * 0.085
        bold: true
        color: Theme.cream
        outline: Theme.night
    }
}
