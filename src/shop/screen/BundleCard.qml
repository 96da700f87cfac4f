pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Shop

// The look of a wide shop tile: a picture, the coins, the other goods and the price.
CardFace {
    id: root

    property string title
    property string art
    // What a tag over the foot of the picture takes from it.
    property real artFoot
    property string coins
    // Letter, erase, blast, word and rings.
    property var items: []
    property string price
    property string buyName

    signal buyClicked

    implicitHeight: 450
    LayoutMirroring.enabled: Display.rightToLeft
    LayoutMirroring.childrenInherit: true

    Rectangle {
        id: niche

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 40; bottomMargin: 46 }
        width: Math.min(height, root.width * 0.28)
        radius: 26
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(root.tone, 1.7) }
            GradientStop { position: 1; color: root.tone }
        }

        Picture {
            anchors.fill: parent
            source: "art/ornaments/rays"
        }
        Picture {
            anchors { fill: parent; margins: 30; bottomMargin: Math.max(30, root.artFoot) }
            source: root.art
        }
    }
    Label {
        id: heading

        anchors { left: niche.right; right: buy.left; top: niche.top; leftMargin: Theme.gap; rightMargin: 16 }
        height: 76
        text: root.title
        align: Label.Start
        size: Theme.textSmall
        bold: true
        plain: true
        color: Qt.darker(root.tone, 1.4)
    }
    Row {
        anchors { left: heading.left; top: heading.bottom }
        spacing: 14

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            width: 88
            height: 88
            source: "art/currency/coin"
        }
        Label {
            height: 116
            text: root.coins
            size: Theme.textTitle
            bold: true
        }
    }
    PriceButton {
        id: buy

        objectName: root.buyName
        anchors { right: parent.right; top: niche.top; rightMargin: 48; topMargin: 40 }
        width: root.width * 0.31
        price: root.price
        onClicked: root.buyClicked()

        CustomButtonDragThreshold { button: buy.area }
    }
    Inset {
        id: shelf

        anchors { left: heading.left; right: buy.right; bottom: niche.bottom }
        height: 148

        Row {
            anchors.centerIn: parent

            Repeater {
                model: ["letter", "erase", "blast", "word", "ring"]

                Item {
                    id: good

                    required property int index
                    required property string modelData
                    readonly property int amount: root.items[index] ?? 0

                    width: Math.min(190, (shelf.width - 24) / Math.max(1, root.items.filter(n => n > 0).length))
                    height: 124
                    visible: amount > 0

                    Picture {
                        id: icon

                        anchors { left: parent.left; leftMargin: (good.width - 150) / 2 }
                        width: 116
                        height: 116
                        source: "art/currency/" + good.modelData
                    }
                    Glaze {
                        anchors { horizontalCenter: icon.right; bottom: parent.bottom }
                        width: 76
                        height: 68
                        tone: Theme.turquoiseDark
                        radius: 34
                        depth: 0
                        rim: 3

                        Label {
                            anchors.fill: parent
                            text: good.amount
                            size: Theme.textSmall
                            bold: true
                            color: Theme.cream
                        }
                    }
                }
            }
        }
    }
}
