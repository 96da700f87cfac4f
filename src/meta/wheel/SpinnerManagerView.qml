import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Core
import Velmorinta.Meta

SpinnerManager {
    id: root

    // Until the free wheel can be spun again.
    readonly property string remainingTime: rest.text

    anchors.fill: parent
    freeSpinner: free
    goldenSpinner: golden
    timer: watch
    openNormalSpinner: "sound/WHEEL_OPEN"
    openGoldenSpinner: "sound/OFFER_OPEN"

    TimeWatch {
        id: watch

        TimeWatchSettings { id: rest; name: "Spinner"; onCallback: root.OnClockCallback() }
    }
    SpinScriptView {
        id: free

        name: "wheel"
        title: "گردونه شانس"
        disc: "art/rewards/wheel_disc"

        Label {
            objectName: "wheel.count"
            width: parent.width
            height: 150
            text: root.freeNumber
            size: Theme.textButton
            bold: true
            color: Theme.cream
            outline: Theme.night
        }
        Button {
            id: spin

            objectName: "wheel.spin"
            y: 170
            width: parent.width
            height: 210
            icon: free.videoAd ? "art/icons/video" : ""
            text: "بچرخون!"
            textSize: 88
            enabled: free.usable
            onClicked: free.Spin()
        }
        Button {
            objectName: "wheel.golden"
            anchors { top: spin.bottom; topMargin: 44; horizontalCenter: parent.horizontalCenter }
            width: 680
            tone: Theme.brass
            icon: "art/rewards/wheel_icon_gold"
            text: "گردونه طلایی"
            textSize: Theme.textBody
            enabled: free.usable
            onClicked: root.OpenGoldenForce()
        }
    }
    SpinScriptView {
        id: golden

        name: "goldWheel"
        title: "گردونه طلایی"
        disc: "art/rewards/wheel_disc_gold"
        background: "art/backgrounds/reward_vip"
        tone: Theme.pomegranate

        Label {
            width: parent.width
            height: 150
            text: "جایزه‌های <color=#F5D67B>چند برابر</color>، بدون پوچ!"
            size: Theme.textButton
            bold: true
            color: Theme.cream
            outline: Theme.night
        }
        Button {
            id: buy

            objectName: "goldWheel.buy"
            y: 170
            width: parent.width
            height: 210
            text: root.goldenPrice === "" ? "خرید یک چرخش" : root.goldenPrice + " تومان"
            icon: "art/icons/shop"
            textSize: 88
            enabled: golden.usable
            onClicked: root.PaymentGolden()
        }
        CaptionPlate {
            objectName: "goldWheel.timer"
            anchors { top: buy.bottom; topMargin: 56; horizontalCenter: parent.horizontalCenter }
            width: parent.width
            height: 104
            visible: root.goldenTimer
            text: rest.text + " تا چرخش رایگان"
        }
    }
}
