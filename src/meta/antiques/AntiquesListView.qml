import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

AntiquesList {
    id: root

    objectName: "antiques.row." + chapter
    onEffect: burst.play()

    // A long list draws only the shelves that are on the screen.
    ObjectCulling { rootDelta: root; companions: [shelf] }
    Inset {
        id: shelf

        anchors { fill: parent; margins: 14 }

        PictureFrame {
            id: frame

            anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: 26 }
            width: parent.height - 52

            Picture { anchors.fill: parent; source: root.icon }
        }
        Column {
            anchors { left: parent.left; right: frame.left; verticalCenter: parent.verticalCenter; margins: Theme.gap }
            spacing: 6

            Label {
                width: parent.width
                height: 70
                text: root.storySeason
                size: Theme.textSmall
                color: Theme.inkSoft
            }
            Label {
                width: parent.width
                height: 110
                visible: root.title !== ""
                text: root.title
                size: Theme.textTitle
                bold: true
            }
            Button {
                id: read

                objectName: "antiques.read." + root.chapter
                anchors.horizontalCenter: parent.horizontalCenter
                width: 420
                height: 124
                visible: !root.locked
                tone: Theme.turquoise
                icon: "art/icons/book"
                text: "بخوان"
                textSize: Theme.textBody
                onClicked: root.Read()

                CustomButtonDragThreshold { button: read.area }
            }
            Label {
                width: parent.width
                height: 110
                visible: root.locked
                text: root.level
                bold: true
                color: Theme.wood
            }
        }
        Burst { id: burst; anchors.centerIn: frame; width: 620; sparkles: 12; duration: 900 }
    }
}
