import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

GameSettings {
    id: root

    component Entry: Button {
        width: 528
        height: 150
        tone: Theme.turquoise
        textSize: 54
    }

    anchors.fill: parent
    setting: window
    creators: credits

    ClosableWindow {
        id: window

        objectName: "settings"

        Panel {
            anchors.centerIn: parent
            height: column.height + topPadding + padding
            title: Display.rightToLeft ? "تنظیمات" : "Settings"
            closeName: "settings.close"
            onCloseClicked: root.Close()

            Column {
                id: column

                width: parent.width
                spacing: Theme.gap

                SettingSwitch {
                    objectName: "settings.music"
                    width: parent.width
                    icon: "art/icons/music"
                    text: Display.rightToLeft ? "موسیقی" : "Music"
                    checked: root.music
                    onClicked: root.SetMusic(!root.music)
                }
                SettingSwitch {
                    objectName: "settings.sound"
                    width: parent.width
                    icon: "art/icons/sound"
                    text: Display.rightToLeft ? "صداها" : "Sounds"
                    checked: root.sound
                    onClicked: root.SetSound(!root.sound)
                }
                Entry {
                    objectName: "settings.restart"
                    width: parent.width
                    visible: root.restartGame
                    tone: Theme.pomegranate
                    icon: "art/icons/restart"
                    text: Display.rightToLeft ? "شروع دوبارهٔ مرحله" : "Restart the level"
                    onClicked: root.RestartGameRun()
                }
                Entry {
                    objectName: "settings.update"
                    width: parent.width
                    visible: root.updatePending
                    tone: Theme.leaf
                    icon: "art/icons/download"
                    text: Display.rightToLeft ? "دریافت نسخهٔ تازه" : "Get the update"
                    onClicked: root.OnUpdate()
                }
                Entry {
                    objectName: "settings.freeCoins"
                    width: parent.width
                    visible: root.freeCoinsRow
                    tone: Theme.sky
                    icon: "art/currency/coin"
                    text: Display.rightToLeft ? "سکه رایگان" : "Free coins"
                    onClicked: root.OnCloud()
                }
                Grid {
                    columns: 2
                    spacing: Theme.gap
                    layoutDirection: Display.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

                    Entry {
                        objectName: "settings.rate"
                        icon: "art/icons/star"
                        text: Display.rightToLeft ? "امتیاز به بازی" : "Rate"
                        onClicked: root.OnRate()
                    }
                    Entry {
                        objectName: "settings.share"
                        icon: "art/icons/share"
                        text: Display.rightToLeft ? "معرفی بازی" : "Share"
                        onClicked: root.GameSahre()
                    }
                    Entry {
                        objectName: "settings.support"
                        icon: "art/icons/mail"
                        text: Display.rightToLeft ? "پشتیبانی" : "Support"
                        onClicked: support.open()
                    }
                    Entry {
                        objectName: "settings.credits"
                        icon: "art/icons/info"
                        text: Display.rightToLeft ? "سازندگان" : "Credits"
                        onClicked: root.CreatorsOpen()
                    }
                }
                Column {
                    width: parent.width
                    spacing: 12
                    visible: root.korvoGamesApp

                    Picture {
                        width: parent.width
                        height: 80
                        source: "art/ornaments/divider"
                    }
                    Label {
                        width: parent.width
                        text: "بازی‌های دیگر ما"
                        size: Theme.textSmall
                        bold: true
                    }
                    OtherApps {
                        width: parent.width
                        settings: root
                        prefix: "settings"
                        tileWidth: 196
                    }
                }
                Label {
                    objectName: "settings.version"
                    width: parent.width
                    text: root.version
                    size: Theme.textTiny
                    color: Theme.inkSoft
                }
            }
        }
    }
    SupportWindow {
        id: support

        onPurchaseReported: root.ContactByShop("")
    }
    CreditsWindow {
        id: credits

        onCloseClicked: root.CreatorsClose()
    }
}
