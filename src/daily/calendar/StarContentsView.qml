import QtQuick
import Velmorinta.Platform
import Velmorinta.Daily

// A chest under its coins; the stars that it needs sit at its foot, on the bar.
StarContents {
    id: root

    property string chest
    readonly property bool isWon: look === StarContents.Victory

    implicitWidth: 172
    implicitHeight: 350
    onLookChanged: if (look !== StarContents.Locked) pop.restart()

    Picture {
        anchors.centerIn: box
        width: 280
        height: 280
        visible: root.isWon
        source: "art/ornaments/glow"
    }
    Picture {
        id: box

        y: 66
        width: parent.width
        height: width
        source: root.chest + (root.isWon ? "_open" : "")
        opacity: root.look === StarContents.Locked ? 0 : 1

        NumberAnimation on scale { id: pop; running: false; from: 0.4; to: 1; duration: 320; easing.type: Easing.OutBack }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        opacity: box.opacity

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            width: 54
            height: 54
            source: root.isWon ? "art/icons/check" : "art/currency/coin"
        }
        Label {
            height: 68
            text: root.coinsValue
            size: Theme.textSmall
            bold: true
            color: root.isWon ? Theme.cream : Theme.brassLight
        }
    }
    Glaze {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 100
        height: 104
        radius: 50
        depth: 6
        rim: 4
        tone: root.isWon ? Theme.leaf : Theme.parchment

        Label {
            anchors { fill: parent; bottomMargin: 6 }
            text: root.unlockValue
            size: Theme.textSmall
            bold: true
            color: root.isWon ? Theme.cream : Theme.ink
        }
    }
}
