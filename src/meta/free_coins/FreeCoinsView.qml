import QtQuick
import Velmorinta.Platform
import Velmorinta.Core
import Velmorinta.Ui
import Velmorinta.Meta

FreeCoins {
    id: root

    anchors.fill: parent
    panel: window
    videoAd: video
    saveLevels: cloud
    instagram: follow
    videoTime: watch

    TimeWatch {
        id: watch

        TimeWatchSettings { id: cooldown; name: "FreeVideo" }
    }
    ClosableWindow {
        id: window

        objectName: "free"

        Panel {
            anchors.centerIn: parent
            width: 1300
            height: column.height + topPadding + padding + 8
            title: "سکه رایگان"
            closeName: "free.close"
            onCloseClicked: root.Close()

            Column {
                id: column

                width: parent.width
                spacing: Theme.gap

                FreeSettingsView {
                    id: video

                    width: parent.width
                    name: FreeSettings.VideoAd
                    buttonName: "free.video"
                    title: "تماشای ویدئو"
                    picture: "art/menu/free_coins"
                    icon: "art/icons/video"
                    countdown: root.isTimer ? cooldown.printDate : ""
                }
                FreeSettingsView {
                    id: follow

                    width: parent.width
                    name: FreeSettings.Instagram
                    buttonName: "free.instagram"
                    title: "صفحهٔ اینستاگرام ما"
                    picture: "art/menu/follow"
                    icon: coinShown ? "art/icons/heart" : "art/icons/check"
                    tone: Theme.pomegranate
                }
                FreeSettingsView {
                    id: cloud

                    width: parent.width
                    name: FreeSettings.LevelSave
                    buttonName: "free.cloud"
                    title: "ذخیرهٔ ابری مراحل"
                    picture: "art/menu/cloud_save"
                    icon: "art/icons/cloud"
                    tone: Theme.sky
                }
            }
        }
    }
}
