import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Daily

FriendsList {
    id: root

    signal reportClicked
    signal deleteClicked

    objectName: "friends." + code
    height: 330

    Inset { anchors.fill: parent }
    Label {
        objectName: root.objectName + ".name"
        anchors { left: codePlate.right; right: parent.right; margins: 36 }
        y: 20
        height: 92
        text: root.name
        size: Theme.textButton
        bold: true
        plain: true
        align: Label.Start
    }
    Label {
        objectName: root.objectName + ".state"
        anchors { left: codePlate.right; right: parent.right; margins: 36 }
        y: 106
        height: 66
        text: root.date
        size: Theme.textSmall - 4
        color: Theme.inkSoft
        align: Label.Start
    }
    Rectangle {
        id: codePlate

        x: 32
        y: 36
        width: 404
        height: 104
        radius: 28
        color: Theme.cream
        border { color: Theme.brass; width: 5 }

        Label {
            anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
            text: root.code
            bold: true
            plain: true
            latinDigits: true
            color: Theme.lapis
        }
    }
    Row {
        id: tools

        anchors { left: codePlate.left; bottom: parent.bottom; bottomMargin: 26 }
        spacing: 22

        IconButton {
            id: deleteButton

            objectName: root.objectName + ".delete"
            width: 120
            tone: Theme.pomegranate
            icon: "art/icons/trash"
            onClicked: root.deleteClicked()

            CustomButtonDragThreshold { button: deleteButton.area }
        }
        IconButton {
            id: reportButton

            objectName: root.objectName + ".report"
            width: 120
            visible: !root.onlyShare
            tone: Theme.brass
            icon: "art/icons/flag"
            onClicked: root.reportClicked()

            CustomButtonDragThreshold { button: reportButton.area }
        }
        IconButton {
            id: shareButton

            objectName: root.objectName + ".share"
            width: 120
            visible: !root.onlyShare
            tone: Theme.sky
            icon: "art/icons/share"
            onClicked: root.Share()

            CustomButtonDragThreshold { button: shareButton.area }
        }
    }
    Button {
        id: playButton

        objectName: root.objectName + ".play"
        anchors { right: parent.right; rightMargin: 32; verticalCenter: tools.verticalCenter }
        width: 480
        height: 128
        enabled: !root.isOver
        tone: root.onlyShare ? Theme.sky : Theme.leaf
        icon: root.isOver ? "" : root.onlyShare ? "art/icons/share" : "art/icons/play"
        text: root.isLost ? "<color=#FF9999>" + root.buttonText + "</color>" : root.buttonText
        textSize: Theme.textBody
        onClicked: root.Play()

        CustomButtonDragThreshold { button: playButton.area }
    }
}
