import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

FreeSettings {
    id: root

    required property string buttonName
    required property string title
    required property string picture
    property string icon
    property color tone: Theme.leaf
    // Stands on the button in place of its label.
    property string countdown

    implicitHeight: 400

    Inset { anchors.fill: parent }
    Item {
        id: emblem

        anchors { right: parent.right; rightMargin: 28 }
        width: 320
        height: parent.height

        Picture {
            anchors { fill: parent; margins: -20 }
            source: "art/ornaments/glow"
        }
        Picture {
            anchors.fill: parent
            source: root.picture
        }
    }
    Label {
        id: heading

        anchors { left: parent.left; right: emblem.left; leftMargin: 36; rightMargin: 20 }
        y: 22
        height: 90
        text: root.title
        size: 56
        bold: true
    }
    Row {
        anchors { horizontalCenter: heading.horizontalCenter; top: heading.bottom }
        height: 104
        spacing: 16
        layoutDirection: Qt.RightToLeft
        visible: root.coinShown

        Picture { width: 96; height: parent.height; source: "art/currency/coin" }
        Label {
            objectName: root.buttonName + ".coins"
            height: parent.height
            text: root.coin
            size: root.doubleCoins > 0 ? Theme.textBody : Theme.textTitle
            bold: true
            color: root.doubleCoins > 0 ? Theme.stone : Theme.brassDark

            Rectangle {
                anchors.centerIn: parent
                width: parent.width + 12
                height: 7
                rotation: -14
                visible: root.doubleCoins > 0
                color: Theme.pomegranate
            }
        }
        Glaze {
            anchors.verticalCenter: parent.verticalCenter
            width: 340
            height: 88
            radius: height / 2
            depth: 4
            visible: root.doubleCoins > 0
            tone: Theme.pomegranate

            Label {
                objectName: root.buttonName + ".double"
                anchors { fill: parent; leftMargin: 24; rightMargin: 24; bottomMargin: 6 }
                text: "دو برابر: " + root.doubleCoins
                size: 52
                bold: true
                color: Theme.cream
            }
        }
    }
    Button {
        objectName: root.buttonName
        anchors { left: heading.left; right: heading.right; bottom: parent.bottom; bottomMargin: root.coinShown ? 28 : 80 }
        height: 144
        visible: root.buttonShown
        enabled: root.interactable
        tone: root.tone
        icon: root.countdown === "" ? root.icon : "art/icons/clock"
        text: root.countdown === "" ? root.text : root.countdown
        textSize: 56
        onClicked: root.Call()
    }
}
