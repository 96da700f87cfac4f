pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Shop

GameAds {
    id: root

    anchors.fill: parent

    Loader {
        x: Theme.margin
        y: 400
        active: root.showsDebugPanel
        sourceComponent: AdsDebugPanel { ads: root }
    }
}
