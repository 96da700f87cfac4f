import QtQuick
import Velmorinta.Platform

// The emblem over the game's name.
Item {
    implicitWidth: 960
    implicitHeight: 800

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 640
        height: 640
        source: "art/logo"
    }
    Picture {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 280
        fill: Picture.Stretch
        source: "art/ornaments/ribbon"

        Label {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -34 }
            text: Display.rightToLeft ? "ولمورینتا" : "Velmorinta"
            size: Display.rightToLeft ? 116 : 96
            bold: true
            color: Theme.brassLight
            outline: Theme.night
        }
    }
}
