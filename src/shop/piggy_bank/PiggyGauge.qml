import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Shop

// How full the bank is, with marks where it can be bought and where it is full.
Item {
    id: root

    required property PiggyBank bank
    readonly property int capacity: Math.max(1, bank.maxCoins)
    readonly property alias bar: coinsBar

    component Mark: Column {
        id: mark

        required property int coins
        required property int capacity
        required property int saved
        readonly property real share: coins / capacity

        x: 50 + (parent.width - 100) * (Display.rightToLeft ? 1 - share : share) - width / 2
        y: 92
        width: 190

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 10
            height: 30
            color: Theme.brassDark
        }
        Glaze {
            width: parent.width
            height: 84
            radius: 28
            depth: 5
            tone: mark.saved >= mark.coins ? Theme.leaf : Theme.wood

            Label {
                anchors { fill: parent; margins: 8 }
                text: mark.coins
                size: Theme.textSmall
                bold: true
                color: Theme.cream
            }
        }
    }

    implicitHeight: 220

    ProgressBarView {
        id: coinsBar

        objectName: "piggy.coins"
        width: parent.width
        height: 96
        tone: Theme.brass
    }
    Mark { coins: root.bank.midCoins; capacity: root.capacity; saved: root.bank.currentCoins }
    Mark { coins: root.bank.maxCoins; capacity: root.capacity; saved: root.bank.currentCoins }
}
