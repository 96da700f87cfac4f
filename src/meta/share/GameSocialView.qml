import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

GameSocial {
    id: root

    anchors.fill: parent
    socialPanel: window

    ClosableWindow {
        id: window

        objectName: "share"

        Panel {
            anchors.centerIn: parent
            height: column.height + topPadding + padding + 56
            title: Display.rightToLeft ? "با دوستان" : "Share"
            closeName: "share.close"
            onCloseClicked: root.Close()

            Column {
                id: column

                width: parent.width
                spacing: 20

                Label {
                    objectName: "share.title"
                    width: parent.width
                    text: root.socialTitle
                    bold: true
                    wrap: true
                    // It may hold a challenge's code.
                    latinDigits: true
                }
                Picture {
                    width: parent.width
                    height: 80
                    source: "art/ornaments/divider"
                }
                Grid {
                    columns: 3
                    spacing: 28
                    layoutDirection: Display.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

                    ShareTargetCard {
                        objectName: "share.whatsapp"
                        icon: "art/icons/chat"
                        tone: Theme.leaf
                        app: Display.rightToLeft ? "واتساپ" : "WhatsApp"
                        action: root.buttonText
                        onClicked: root.WhatsApp()
                    }
                    ShareTargetCard {
                        objectName: "share.telegram"
                        icon: "art/icons/send"
                        tone: Theme.sky
                        app: Display.rightToLeft ? "تلگرام" : "Telegram"
                        action: root.buttonText
                        onClicked: root.Telegram()
                    }
                    ShareTargetCard {
                        objectName: "share.instagram"
                        icon: "art/icons/camera"
                        tone: Theme.pomegranate
                        app: Display.rightToLeft ? "اینستاگرام" : "Instagram"
                        action: root.buttonText
                        onClicked: root.Instagram()
                    }
                    ShareTargetCard {
                        objectName: "share.sms"
                        icon: "art/icons/message"
                        tone: Theme.turquoise
                        app: Display.rightToLeft ? "پیامک" : "SMS"
                        action: root.buttonText
                        onClicked: root.SMS()
                    }
                    ShareTargetCard {
                        objectName: "share.email"
                        icon: "art/icons/mail"
                        tone: Theme.lapis
                        app: Display.rightToLeft ? "ایمیل" : "E-mail"
                        action: root.buttonText
                        onClicked: root.Email()
                    }
                    ShareTargetCard {
                        objectName: "share.apps"
                        icon: "art/icons/apps"
                        tone: Theme.brass
                        app: Display.rightToLeft ? "سایر برنامه‌ها" : "Other apps"
                        action: root.buttonText
                        onClicked: root.MoreApps()
                    }
                }
            }
        }
    }
}
