import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// What a dialog says and asks, between its title and its buttons.
Column {
    id: root

    required property DialogMessage dialog

    spacing: Theme.gap

    Item {
        width: parent.width
        height: 320
        visible: root.dialog.topIcon !== ""

        Picture {
            anchors.centerIn: parent
            width: 380
            height: 380
            source: "art/ornaments/glow"
        }
        Picture {
            anchors.fill: parent
            source: root.dialog.topIcon
        }
    }
    Item {
        width: parent.width
        height: Math.max(texts.height, side.visible ? side.height : 0)

        Picture {
            id: side

            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 260
            height: 260
            visible: root.dialog.rightIcon !== ""
            source: root.dialog.rightIcon
        }
        Column {
            id: texts

            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 40 - (side.visible ? side.width + Theme.gap : 0)
            spacing: Theme.gap

            Label {
                objectName: "dialog.dark"
                width: parent.width
                visible: text !== ""
                text: root.dialog.darkText
                wrap: true
                bold: true
                color: Theme.turquoiseDark
            }
            Picture {
                width: parent.width
                height: 56
                visible: root.dialog.lightText !== "" && root.dialog.darkText !== ""
                source: "art/ornaments/divider"
            }
            Label {
                objectName: "dialog.light"
                width: parent.width
                visible: text !== ""
                text: root.dialog.lightText
                size: text.length < 60 ? Theme.textButton + 4 : Theme.textBody + 2
                wrap: true
            }
        }
    }
    Inset {
        anchors.horizontalCenter: parent.horizontalCenter
        width: price.width + 120
        height: 140
        radius: height / 2
        visible: root.dialog.currency !== ""

        Row {
            id: price

            anchors.centerIn: parent
            spacing: 20

            Picture { width: 104; height: 104; source: "art/currency/coin" }
            Label {
                objectName: "dialog.currency"
                width: Math.min(implicitWidth, 760)
                height: 104
                text: root.dialog.currency
                size: Theme.textButton
                bold: true
            }
        }
    }
    TextField {
        id: field

        objectName: "dialog.input"
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 80
        visible: root.dialog.inputTitle !== ""
        placeholder: root.dialog.inputTitle
        text: root.dialog.inputText
        contentType: root.dialog.inputType
        onEdited: root.dialog.inputText = field.text
    }
}
