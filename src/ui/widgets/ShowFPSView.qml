import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

ShowFPS {
    id: root

    anchors.fill: parent

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.text
        size: Math.floor(root.height / 50)
        color: "white"
        latinDigits: true
    }
}
