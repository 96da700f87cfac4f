import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

GameLoading {
    id: root

    anchors.fill: parent
    localization: "curtain"
    panel: curtain
    screen: plain
    backgroundLayer: pictured
    backgroundPicture: "art/backgrounds/night"

    FadeGroup {
        id: pictured

        ScreenBackground { source: root.backgroundPicture }
        LoadingRow {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 360 }
            curtain: root
        }
    }
    FadeGroup {
        id: plain

        shade: Theme.night
    }
    FadeGroup {
        id: curtain

        objectName: "curtain"

        LoadingRow {
            anchors.centerIn: parent
            curtain: root
        }
    }
}
