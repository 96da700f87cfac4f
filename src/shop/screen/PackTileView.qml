import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Shop

// A pack of coins alone, or of rings alone.
ShopPackage {
    id: root

    property alias art: picture.source
    property alias tone: face.tone
    readonly property int rings: items[4] ?? 0

    height: 600
    visible: false

    CardFace {
        id: face

        anchors { fill: parent; topMargin: 24 }
        tone: Theme.brass

        Picture {
            anchors { fill: picture; margins: -30 }
            source: "art/ornaments/glow"
        }
        Picture {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            width: 240
            height: 240
        }
        Label {
            anchors { left: parent.left; right: parent.right; top: picture.bottom; bottom: buy.top; margins: 36 }
            anchors { topMargin: 0; bottomMargin: 0 }
            text: root.rings > 0 ? root.rings + " <size=65%>انگشتر</size>" : root.coins + " <size=65%>سکه</size>"
            size: Theme.textButton
            bold: true
        }
        PriceButton {
            id: buy

            objectName: "shop.buy." + root.productId
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 36; bottomMargin: 42 }
            price: root.price
            onClicked: root.Call()

            CustomButtonDragThreshold { button: buy.area }
        }
        CardTag {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 10 }
            text: root.bestValue
        }
    }
}
