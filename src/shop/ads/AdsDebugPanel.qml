import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Shop

// For whoever sets up the networks: "Debug" in the table AdsData brings it up.
Rectangle {
    id: root

    required property GameAds ads

    component Action: Button {
        width: 640
        height: 110
        tone: Theme.sky
        textSize: Theme.textTiny
    }
    component Readout: Label {
        width: 640
        size: Theme.textTiny
        color: Theme.cream
        align: Label.Start
        wrap: true
        plain: true
        latinDigits: true
    }

    width: column.width + 2 * Theme.gap
    height: column.height + 2 * Theme.gap
    radius: Theme.gap
    color: Theme.shade

    Column {
        id: column

        anchors.centerIn: parent
        spacing: 12

        Readout { text: "[Print]"; bold: true }
        Action { objectName: "ads.clear"; text: "Message Clear"; onClicked: root.ads.message = "" }
        Action { objectName: "ads.interstitial"; text: "InterstitialAds"; onClicked: root.ads.DebugInterstitial() }
        Action { objectName: "ads.video"; text: "VideoAds"; onClicked: root.ads.DebugVideo() }
        Action { objectName: "ads.flip"; text: root.ads.otherNetwork + " Ads"; onClicked: root.ads.DebugFlipNetworks() }
        Readout {
            text: !root.visible ? ""
                : `AdsAccess = ${root.ads.AdsAccess()}\nNativeSupport = ${root.ads.nativeSupport}\n`
                + `LimitAccess = ${root.ads.limitedAccess}\nIsPremium: ${root.ads.IsPremium()}`
        }
        Readout {
            objectName: "ads.message"
            height: Math.min(implicitHeight, 700)
            text: root.ads.message
        }
    }
}
