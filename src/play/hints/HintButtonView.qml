import QtQuick
import Velmorinta.Platform
import Velmorinta.Play
import Velmorinta.Ui

HintButton {
    id: root

    // Of the button, after "hint.", and of its picture.
    required property string name
    readonly property string icon: "art/currency/" + name + (name === "letter" && !Display.rightToLeft ? "_latin" : "")

    width: 200
    height: 160

    Item {
        anchors.fill: parent
        visible: !root.locked

        HintEffectView {}
    }
    AnimationButtonView {
        id: button

        objectName: "hint." + root.name
        anchors.fill: parent
        pressAndHoldInterval: 500
        onClicked: root.Call()

        Connections {
            target: button.area

            function onPressAndHold() { root.PickName() }
        }

        Glaze {
            anchors.fill: parent
            tone: root.locked ? Theme.wood : Theme.brass
            radius: 44
            depth: 9
            rim: 5
        }
        Rectangle {
            anchors { fill: parent; margins: 14; bottomMargin: 22 }
            radius: 31
            gradient: Gradient {
                GradientStop { position: 0; color: root.locked ? Theme.night : Theme.cream }
                GradientStop { position: 1; color: root.locked ? Theme.woodDark : Theme.parchmentDark }
            }
        }
        Picture {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
            width: 124
            height: 124
            source: root.icon
            opacity: root.locked ? 0.2 : 1
        }
        Picture {
            objectName: "hint." + root.name + ".lock"
            anchors { centerIn: parent; verticalCenterOffset: -4 }
            width: 76
            height: 76
            visible: root.locked
            source: "art/icons/lock"
        }
        Glaze {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -12 }
            width: 164
            height: 58
            visible: !root.locked && root.coinsNumber > 0 && root.freeUse <= 0
            tone: Theme.turquoiseDark
            radius: 29
            depth: 0
            rim: 3

            Picture { x: -2; width: 58; height: 58; source: "art/currency/coin" }
            Label {
                objectName: "hint." + root.name + ".price"
                anchors { fill: parent; leftMargin: 52; rightMargin: 10; topMargin: -8; bottomMargin: -8 }
                text: root.coinsNumber
                size: Theme.textSmall
                bold: true
                color: Theme.cream
            }
        }
        Glaze {
            x: parent.width - width + 18
            y: -14
            width: 76
            height: 76
            visible: !root.locked && (root.freeUse > 0 || root.hint === HintButton.Free)
            tone: root.freeUse > 0 ? Theme.leaf : Theme.sky
            radius: 38
            depth: 4
            rim: 4

            Label {
                objectName: "hint." + root.name + ".stock"
                anchors { fill: parent; leftMargin: 8; rightMargin: 8; bottomMargin: 4 }
                visible: root.freeUse > 0
                text: root.freeUse
                size: Theme.textSmall
                bold: true
                color: Theme.cream
            }
            Picture { anchors { fill: parent; margins: 14 } visible: root.freeUse <= 0; source: "art/icons/video" }
        }
    }
}
