import QtQuick
import Velmorinta.Platform

// The time that is left, beside a clock.
Rectangle {
    id: root

    property string text
    property string labelName

    implicitWidth: row.width + 88
    implicitHeight: 104
    radius: height / 2
    color: Theme.woodDark
    border { color: Theme.brass; width: 5 }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 18
        layoutDirection: Display.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Picture {
            width: 64
            height: root.height
            source: "art/icons/clock"
        }
        Label {
            objectName: root.labelName
            width: Math.max(220, implicitWidth)
            height: root.height
            text: root.text
            size: Theme.textSmall
            bold: true
            color: Theme.cream
        }
    }
}
