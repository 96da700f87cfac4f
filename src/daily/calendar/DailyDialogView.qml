import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Daily

DailyDialog {
    id: root

    anchors.fill: parent
    visible: false

    Escape { panel: root }
    FadeGroup {
        visible: root.visible

        Panel {
            anchors.centerIn: parent
            height: column.height + topPadding + padding + 16
            title: root.title
            closeName: "calendar.unlock.close"
            onCloseClicked: root.Close()

            Column {
                id: column

                width: parent.width
                spacing: 40

                Picture {
                    width: parent.width
                    height: 400
                    source: "art/menu/calendar"

                    Picture {
                        x: parent.width / 2 - 250
                        y: 200
                        width: 200
                        height: 200
                        source: "art/icons/lock"
                        tint: Qt.alpha(Theme.brass, 0.45)
                    }
                }
                Label {
                    objectName: "calendar.unlock.text"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 820
                    wrap: true
                    text: root.text
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap
                    layoutDirection: Display.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

                    Button {
                        objectName: "calendar.unlock.coins"
                        text: root.coins
                        icon: "art/currency/coin"
                        onClicked: root.Call()
                    }
                    Button {
                        objectName: "calendar.unlock.video"
                        visible: root.videoAd
                        tone: Theme.sky
                        text: "رایگان"
                        icon: "art/icons/video"
                        onClicked: root.VideoCall()
                    }
                }
            }
        }
    }
}
