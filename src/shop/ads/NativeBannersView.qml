import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Shop

// A strip along the bottom of its parent, which asks for an ad whenever that is shown.
NativeBanners {
    id: root

    anchors.fill: parent
    mediationZoneID: "mediation-native"
    secondNetworkZoneID: "second-native"
    offlineSupport: true
    small: strip
    bigBanner: window
    banerAnim: Animator {
        Clip {
            name: "OpenFrame"

            NumberAnimation { target: sheet; property: "scale"; from: 0.6; to: 1; duration: Theme.smooth; easing.type: Easing.OutCubic }
        }
        Clip {
            name: "CloseFrame"

            NumberAnimation { target: sheet; property: "scale"; to: 0.7; duration: 200 }
        }
    }

    NativeRequestAd { nativeAd: root; requestAd: true }
    AnimationButtonView {
        id: strip

        objectName: "native.slot"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 + Display.safeBottom }
        width: Theme.panelWidth
        height: 190
        visible: false
        pushRange: 0.98
        onClicked: root.Call()

        Inset {
            anchors.fill: parent
            color: Theme.parchment
            border { color: Theme.brass; width: 6 }
        }
        NativeSummary {
            anchors { fill: parent; margins: 22 }
            ad: root
        }
    }
    ClosableWindow {
        id: window

        objectName: "native"

        Panel {
            id: sheet

            anchors.centerIn: parent
            height: column.height + topPadding + padding
            closeName: "native.close"
            onCloseClicked: root.Close()

            Column {
                id: column

                width: parent.width
                spacing: Theme.margin

                Picture {
                    width: parent.width
                    height: width * 0.7
                    visible: source !== ""
                    source: root.landscapeBanner
                }
                NativeSummary {
                    width: parent.width
                    height: 240
                    ad: root
                    wrap: true
                }
                Button {
                    objectName: "native.action"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 680
                    text: root.callToActionText
                    onClicked: root.Click()
                }
            }
        }
    }
}
