import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

StartupGame {
    id: root

    anchors.fill: parent
    displayOtherGames: window

    ClosableWindow {
        id: window

        objectName: "games"

        Panel {
            anchors.centerIn: parent
            height: 1400
            title: "بازی‌های دیگر ما"
            closeName: "games.close"
            onCloseClicked: window.close()

            Label {
                width: parent.width
                height: 130
                text: "سری هم به این بازی‌ها بزن"
            }
            OtherApps {
                y: 160
                width: parent.width
                settings: root.settings
                prefix: "games"
                tileWidth: 290
                columns: 3
            }
            Button {
                objectName: "games.ok"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                width: 640
                text: "ادامه"
                onClicked: window.close()
            }
        }
    }
}
