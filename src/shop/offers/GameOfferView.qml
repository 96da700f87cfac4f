pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Core
import Velmorinta.Ui
import Velmorinta.Shop

GameOffer {
    id: root

    anchors.fill: parent
    menuPanel: window
    panel: PopupMotion { target: sheet }
    time: watch
    menuSortcut: Component {
        GameOfferMenu {
            id: shortcut

            implicitWidth: face.width
            implicitHeight: face.height
            visible: false
            offer: root
            rootAnimator: face.entrance
            iconAnimator: face.gestures

            PopupShortcutFace {
                id: face

                objectName: "offer.shortcut." + root.name
                icon: root.icon
                tone: Theme.pomegranate
                onClicked: shortcut.Call(true)
                onGone: shortcut.visible = false

                // Hidden, it keeps its last text, so that its countdown draws no frame while nobody sees it.
                Binding on text { value: finish.text; when: face.visible; restoreMode: Binding.RestoreNone }
            }
        }
    }

    TimeWatch {
        id: watch

        TimeWatchSettings { name: "OfferBegin"; onCallback: root.BeginDateCallback() }
        TimeWatchSettings { id: finish; name: "OfferFinish"; persianWriting: true; onCallback: root.FinishDateCallback() }
    }
    ClosableWindow {
        id: window

        objectName: "offer"

        AudioScript { audioClip: ["sound/OFFER_OPEN"]; startTimer: 0 }

        Panel {
            id: sheet

            anchors.centerIn: parent
            height: column.height + topPadding + padding
            title: root.title
            closeName: "offer.close"
            onCloseClicked: root.OfferClose()

            Column {
                id: column

                width: parent.width
                spacing: Theme.gap

                Item {
                    width: parent.width
                    height: banner.height + 52

                    Picture {
                        id: banner

                        width: parent.width
                        height: width / 2
                        fill: Picture.Cover
                        source: root.banner

                        Rectangle {
                            anchors { fill: parent; margins: -4 }
                            radius: 12
                            color: "transparent"
                            border { color: Theme.brass; width: 12 }
                        }
                    }
                    Starburst {
                        x: -36
                        y: -28
                        visible: text !== ""
                        text: root.discountTitle
                    }
                    TimePlate {
                        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: banner.bottom }
                        labelName: "offer.time"
                        text: window.visible ? finish.text : ""
                    }
                }
                OfferGoods {
                    width: parent.width
                    coins: root.coins
                    items: root.items
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 20
                    visible: root.payCounter !== ""
                    layoutDirection: Display.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

                    Label {
                        height: 76
                        text: "تعداد خرید:"
                        size: Theme.textSmall
                        color: Theme.inkSoft
                    }
                    Label {
                        objectName: "offer.counter"
                        height: 76
                        text: root.payCounter
                        size: Theme.textSmall
                        bold: true
                    }
                }
                PriceButton {
                    objectName: "offer.buy"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 680
                    height: Theme.buttonHeight
                    textSize: Theme.textButton
                    enabled: root.canPay
                    price: root.price
                    onClicked: root.Pay()
                }
            }
        }
    }
}
