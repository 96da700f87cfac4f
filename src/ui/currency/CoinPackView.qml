import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

CoinPack {
    id: root

    // The name of the number; the two buttons are named after it.
    property string name
    // Shows the plus, and lets it and the coin be tapped.
    property bool canAdd: false

    signal addClicked(bool byIcon)

    implicitWidth: canAdd ? 460 : 400
    implicitHeight: 132
    icon: coin
    effect: burst
    iconAnimator: Animator {
        Clip {
            name: "CoinsEffect"

            NumberAnimation { targets: [face, number]; property: "scale"; from: 1.3; to: 1; duration: 320; easing.type: Easing.OutBack }
        }
        Clip {
            name: "Idle"

            PropertyAction { targets: [face, number]; property: "scale"; value: 1 }
        }
    }

    Rectangle {
        anchors { fill: parent; margins: root.height * 0.11; leftMargin: root.height * 0.4 }
        radius: height / 2
        border { color: Theme.brass; width: 6 }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.night }
            GradientStop { position: 1; color: Theme.woodDark }
        }
    }
    Label {
        id: number

        objectName: root.name
        anchors { fill: parent; margins: root.height * 0.12; leftMargin: root.height + 4; rightMargin: root.canAdd ? root.height * 0.9 : 44 }
        text: root.coins
        size: root.height * 0.48
        bold: true
        color: Theme.cream
    }
    AnimationButtonView {
        objectName: root.canAdd ? root.name + ".icon" : ""
        anchors.fill: parent
        enabled: root.canAdd
        pushRange: 0.98
        onClicked: root.addClicked(true)

        Item {
            id: coin

            width: root.height
            height: root.height

            Picture { id: face; anchors.fill: parent; source: "art/currency/coin" }
        }
    }
    IconButton {
        objectName: root.name + ".add"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: root.height * 0.86
        visible: root.canAdd
        icon: "art/icons/plus"
        tone: Theme.leaf
        onClicked: root.addClicked(false)
    }
    Glaze {
        objectName: root.name + ".offer"
        anchors { horizontalCenter: number.horizontalCenter; top: parent.bottom; topMargin: -24 }
        width: 220
        height: 68
        visible: root.hasOffer && root.offer
        tone: Theme.pomegranate
        radius: height / 2
        depth: 4
        rim: 4

        Label {
            anchors { fill: parent; leftMargin: 20; rightMargin: 20; bottomMargin: 6 }
            text: root.offerTimer !== "" ? root.offerTimer : Display.rightToLeft ? "تخفیف" : "Sale"
            size: Theme.textTiny
            bold: true
            color: Theme.cream
        }
    }
    Burst {
        id: burst

        x: (root.height - width) / 2
        y: x
        width: root.height * 2.4
    }
}
