import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Shop

GameShopManager {
    id: root

    anchors.fill: parent
    shop: page
    packageRoot: packages
    offerRoot: offers
    onOpening: list.contentY = 0

    Item {
        id: page

        objectName: "shop"
        anchors.fill: parent
        visible: false
        LayoutMirroring.enabled: Display.rightToLeft
        LayoutMirroring.childrenInherit: true

        Blocker {}
        Escape { panel: page }
        ScreenBackground { source: "art/backgrounds/night" }
        ScrollView {
            id: list

            objectName: "shop.list"
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
            contentHeight: shelves.height + 2 * shelves.y + Display.safeBottom

            Column {
                id: shelves

                x: Theme.margin
                y: Theme.margin
                width: list.width - 2 * x
                spacing: Theme.gap

                Column {
                    id: offers

                    width: parent.width
                    spacing: Theme.gap
                    visible: false

                    BundleTileView { art: offerIcon; tone: Theme.pomegranate; packageGift: "تعداد محدود" }
                    BundleTileView { art: offerIcon; tone: Theme.pomegranate; packageGift: "تعداد محدود" }
                    BundleTileView { art: offerIcon; tone: Theme.pomegranate; packageGift: "تعداد محدود" }
                }
                ShopShelves {
                    id: packages

                    width: parent.width
                }
                Item {
                    width: parent.width
                    height: 220

                    Button {
                        id: restore

                        objectName: "shop.restore"
                        anchors.centerIn: parent
                        width: 720
                        text: "بازیابی خریدها"
                        icon: "art/icons/restart"
                        tone: Theme.sky
                        textSize: Theme.textBody
                        onClicked: root.PaysRestory()

                        CustomButtonDragThreshold { button: restore.area }
                    }
                }
            }
        }
        Glaze {
            id: header

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: -20 }
            height: 280 + Display.safeTop
            tone: Theme.wood
            radius: 20

            TitlePlate {
                id: title

                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 48 }
                width: 520
                text: "فروشگاه"
            }
            IconButton {
                objectName: "shop.close"
                anchors { left: parent.left; leftMargin: 68; verticalCenter: title.verticalCenter }
                icon: "art/icons/close"
                tone: Theme.pomegranate
                onClicked: root.ShopClose()
            }
            Rectangle {
                anchors { right: parent.right; rightMargin: 68; verticalCenter: title.verticalCenter }
                width: 350
                height: 104
                radius: height / 2
                color: Theme.night
                border { color: Theme.brass; width: 6 }

                Picture {
                    id: coin

                    anchors { right: parent.right; rightMargin: -12; verticalCenter: parent.verticalCenter }
                    width: 124
                    height: 124
                    source: "art/currency/coin"
                }
                Label {
                    objectName: "shop.coins"
                    anchors { left: parent.left; right: coin.left; leftMargin: 28; rightMargin: 8 }
                    height: parent.height
                    text: root.coinsNumber
                    bold: true
                    color: Theme.cream
                }
            }
        }
    }
}
