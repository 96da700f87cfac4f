import QtQuick
import Velmorinta.Platform
import Velmorinta.Shop

GameAds {
    id: root

    anchors.fill: parent

    AdsDebugPanel {
        x: Theme.margin
        y: 400
        visible: root.showsDebugPanel
        ads: root
    }
}
