pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// What an offer holds: the coins in large, and each other kind that it has on a tile.
Column {
    id: root

    property int coins
    // Letter, erase, blast, word and rings.
    property var items: []
    readonly property int direction: Display.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

    spacing: 20

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: amount.width + 180
        height: 180
        visible: root.coins > 0

        Label {
            id: amount

            objectName: "offer.coins"
            text: root.coins
            size: Theme.textHuge
            bold: true
            align: Label.Start
        }
        // CoinsText sets the corner at the label's foot, so the coins stand on it.
        Item {
            id: pile

            Picture { y: -height; width: 180; height: 180; source: "art/currency/coins_3" }
        }
        CoinsText { label: amount; companion: pile; offset: Qt.point(24, 180) }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20
        layoutDirection: root.direction

        Repeater {
            model: ["letter", "erase", "blast", "word", "ring"]

            Inset {
                id: good

                required property int index
                required property string modelData
                readonly property int amount: root.items[index] ?? 0

                width: 200
                height: 250
                visible: amount > 0

                Picture {
                    anchors { fill: parent; margins: 20; bottomMargin: 88 }
                    source: "art/currency/" + good.modelData
                }
                Label {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                    height: 84
                    text: good.amount
                    bold: true
                }
            }
        }
    }
}
