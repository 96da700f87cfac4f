import QtQuick
import Velmorinta.Platform

// The name of one shelf of the shop.
Item {
    property alias text: label.text

    width: parent.width
    height: 190

    Picture {
        anchors.centerIn: parent
        width: 840
        height: 210
        source: "art/ornaments/ribbon"

        Label {
            id: label

            anchors { fill: parent; leftMargin: 140; rightMargin: 140; topMargin: 42; bottomMargin: 70 }
            bold: true
            color: Theme.cream
            outline: Qt.darker(Theme.pomegranate, 2.3)
        }
    }
}
