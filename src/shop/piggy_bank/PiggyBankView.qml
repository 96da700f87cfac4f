import QtQuick
import Velmorinta.Platform
import Velmorinta.Core
import Velmorinta.Ui
import Velmorinta.Shop

PiggyBank {
    id: root

    anchors.fill: parent
    unlockLevel: 8
    piggyTitle: "قلک"
    menuPanel: window
    panel: PopupMotion { target: sheet }
    time: watch
    bar: gauge.bar

    TimeWatch {
        id: watch

        TimeWatchSettings { name: "PiggyBegin"; onCallback: root.BeginDateCallback() }
        TimeWatchSettings { id: finish; name: "PiggyFinish"; persianWriting: true; onCallback: root.FinishDateCallback() }
        TimeWatchSettings { id: doubling; name: "PiggyDouble"; onCallback: root.FinishDateDoubleCoinsCallback() }
    }
    ClosableWindow {
        id: window

        objectName: "piggy"

        Panel {
            id: sheet

            anchors.centerIn: parent
            height: column.height + topPadding + padding
            title: root.piggyTitle
            closeName: "piggy.close"
            onCloseClicked: root.Close()

            Column {
                id: column

                width: parent.width
                spacing: Theme.gap

                Rectangle {
                    width: parent.width
                    height: 640
                    radius: 40
                    border { color: Theme.brass; width: 6 }
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.turquoiseDark }
                        GradientStop { position: 1; color: Theme.turquoise }
                    }

                    Picture {
                        anchors { fill: parent; margins: 8 }
                        source: "art/ornaments/rays"
                    }
                    Picture {
                        anchors { fill: parent; margins: 48; bottomMargin: 72 }
                        source: root.canPay ? "art/rewards/piggy_full" : "art/rewards/piggy"
                    }
                    Column {
                        objectName: "piggy.double"
                        x: 24
                        y: 20
                        visible: root.doubleCoins

                        Starburst { text: "سکهٔ دو برابر" }
                        Label {
                            width: 260
                            text: window.visible ? doubling.text : ""
                            size: Theme.textSmall
                            bold: true
                            color: Theme.cream
                            outline: Theme.night
                        }
                    }
                    TimePlate {
                        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
                        visible: !root.isFull
                        labelName: "piggy.time"
                        text: window.visible ? finish.text : ""
                    }
                }
                Label {
                    objectName: "piggy.text"
                    width: parent.width
                    height: 250
                    verticalAlign: Label.End
                    text: root.isFull ? "قلک پر شد! حالا وقتش است آن را بخری، بشکنی و همهٔ سکه‌ها را یک‌جا برداری."
                        : root.canPay ? "حالا می‌توانی قلک را بخری و بشکنی، یا تا پر شدنش باز هم سکه جمع کنی."
                        : `با هر برد، سکه در قلک می‌ریزد. از ${root.midCoins} سکه به بعد می‌توانی آن را بخری و بشکنی.`
                    wrap: true
                }
                PiggyGauge {
                    id: gauge

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 160
                    bank: root
                }
                PriceButton {
                    objectName: "piggy.buy"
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
