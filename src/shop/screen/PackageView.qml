import QtQuick
import Velmorinta.Platform
import Velmorinta.Shop

CoinShopPackage {
    id: root

    property alias art: card.art
    property alias tone: card.tone

    objectName: "coinShop.package." + productId
    width: parent.width
    height: card.implicitHeight + 24

    BundleCard {
        id: card

        y: 24
        width: root.width
        title: root.title
        coins: root.coins
        items: root.items
        price: root.price
        buyName: "coinShop.buy." + root.productId
        onBuyClicked: root.Call()

        CardTag {
            anchors { right: parent.right; rightMargin: 64; verticalCenter: parent.top; verticalCenterOffset: 10 }
            text: root.oldPrice === "" ? "" : root.discount + " کمتر از " + root.oldPrice
        }
        Picture {
            anchors { left: parent.left; top: parent.top; leftMargin: -6; topMargin: -24 }
            width: 190
            height: 190
            rotation: 12
            visible: root.offerPackText !== ""
            source: "art/rewards/badge"

            Label {
                anchors { fill: parent; margins: 36 }
                text: root.offerPackText
                size: Theme.textHuge
                lineHeight: 1.1
                bold: true
                color: Theme.cream
            }
        }
    }
}
