import QtQuick
import Velmorinta.Platform
import Velmorinta.Shop

// A package of coins and hints, or a timed offer.
ShopPackage {
    id: root

    property alias art: card.art
    property alias tone: card.tone

    width: parent.width
    height: card.implicitHeight + 24
    visible: false

    BundleCard {
        id: card

        y: 24
        width: root.width
        title: root.title
        artFoot: gift.visible ? gift.height - 36 : 0
        coins: root.coins
        items: root.items
        price: root.price
        buyName: "shop.buy." + root.productId
        onBuyClicked: root.Call()

        CardTag {
            anchors { right: parent.right; rightMargin: 64; verticalCenter: parent.top; verticalCenterOffset: 10 }
            text: root.bestValue
        }
        CardTag {
            id: gift

            anchors { left: parent.left; bottom: parent.bottom; leftMargin: 32; bottomMargin: 8 }
            width: 380
            tone: Theme.sky
            text: root.giftValue
        }
        CardTag {
            objectName: "shop.time." + root.productId
            anchors { left: parent.left; leftMargin: 64; verticalCenter: parent.top; verticalCenterOffset: 10 }
            tone: Theme.lapis
            text: root.isOfferMode ? root.time : ""
        }
    }
}
