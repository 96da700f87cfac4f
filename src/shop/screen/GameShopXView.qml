import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Shop

GameShopX {
    id: root

    anchors.fill: parent
    shop: window
    coins: balance
    onScrolled: position => list.contentY = (1 - position) * Math.max(0, list.contentHeight - list.height)
    onScrollEnded: list.returnToBounds()

    ClosableWindow {
        id: window

        objectName: "coinShop"
        onEscaped: root.ShopClose()

        Panel {
            anchors { centerIn: parent; verticalCenterOffset: 40 }
            width: 1320
            height: root.height - 400
            padding: 56
            title: "خرید سکه"
            closeName: "coinShop.close"
            onCloseClicked: {
                root.Close()
                root.ShopClose()
            }

            Column {
                id: header

                width: parent.width

                CoinPackView {
                    id: balance

                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "coinShop.coins"
                }
                Label {
                    objectName: "coinShop.discount"
                    width: parent.width
                    visible: text !== ""
                    text: root.offerText
                    size: Theme.textSmall
                    bold: true
                    color: Theme.pomegranate
                }
            }
            ScrollView {
                id: list

                anchors { fill: parent; topMargin: header.height + 16; bottomMargin: restore.height + 40 }
                contentHeight: tiles.height + Theme.gap

                Column {
                    id: tiles

                    x: 20
                    width: list.width - 2 * x
                    spacing: 16

                    PackageView { art: "art/rewards/chest_1_open" }
                    PackageView { art: "art/rewards/chest_2_open" }
                    PackageView { art: "art/rewards/chest_3_open"; tone: Theme.lapis }
                    PackageView { art: "art/rewards/chest_4_open"; tone: Theme.lapis }
                    PackageView { art: "art/rewards/chest_5_open"; tone: Theme.brassDark }
                }
            }
            Button {
                id: restore

                objectName: "coinShop.restore"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                width: 640
                height: 136
                text: "بازیابی خریدها"
                icon: "art/icons/restart"
                tone: Theme.sky
                textSize: Theme.textSmall
                onClicked: root.PaysRestory()
            }
        }
    }
}
