import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// A turning rosette and the curtain's label, on a plate.
Glaze {
    id: root

    required property GameLoading curtain

    width: row.width + 150
    height: 250
    tone: Theme.brass
    radius: height / 2
    depth: 6

    Glaze {
        anchors { fill: parent; margins: 16; bottomMargin: 20 }
        tone: Theme.turquoiseDark
        radius: height / 2
        depth: 0
        rim: 4
    }
    Row {
        id: row

        anchors { centerIn: parent; verticalCenterOffset: -2 }
        spacing: 40
        layoutDirection: root.curtain.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Picture {
            width: 156
            height: 156
            source: "art/ornaments/rosette"

            NumberAnimation on rotation { from: 0; to: 360; duration: 2200; loops: Animation.Infinite; running: root.visible }
        }
        Label {
            height: 156
            text: root.curtain.loadingText
            families: root.curtain.families
            size: Theme.textButton
            color: Theme.cream
        }
    }
}
