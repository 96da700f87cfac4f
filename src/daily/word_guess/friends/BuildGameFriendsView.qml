import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Daily

BuildGameFriends {
    id: root

    component Caption: Label {
        width: parent.width
        height: 104
        align: Label.Start
        verticalAlign: Label.End
        bold: true
        color: Theme.turquoiseDark
    }

    anchors.fill: parent
    panel: window
    nameHolder: nameField.holder
    questionHolder: questionField.holder
    replyHolder: replyField.holder

    ClosableWindow {
        id: window

        objectName: "builder"

        Panel {
            anchors.centerIn: parent
            height: 1640
            title: "ساخت چالش"
            closeName: "builder.close"
            onCloseClicked: window.close()

            Column {
                id: fields

                width: parent.width
                spacing: 12

                Caption { text: "اسم چالش" }
                TextField {
                    id: nameField

                    objectName: "builder.name"
                    width: parent.width
                    text: root.name
                    onEdited: root.name = nameField.text
                }
                Caption { text: "سوال (اختیاری)" }
                TextField {
                    id: questionField

                    objectName: "builder.question"
                    width: parent.width
                    text: root.question
                    onEdited: root.question = questionField.text
                }
                Caption { text: "جواب (4 تا 7 حرف)" }
                TextField {
                    id: replyField

                    objectName: "builder.reply"
                    width: parent.width
                    text: root.reply
                    onEdited: root.reply = replyField.text
                }
            }
            Inset {
                anchors { top: fields.bottom; bottom: send.top; margins: 52 }
                width: parent.width

                WordTiles {
                    anchors.centerIn: parent
                    visible: root.boxLetter === ""
                    opacity: 0.6
                    word: "؟؟؟؟؟"
                }
                WordTiles {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 44
                    word: root.boxLetter
                }
                Label {
                    objectName: "builder.length"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
                    visible: text !== ""
                    text: root.buildNumber
                    size: Theme.textSmall + 4
                    color: Theme.inkSoft
                }
            }
            Button {
                id: send

                objectName: "builder.send"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
                width: 640
                text: "ساخت چالش"
                icon: "art/icons/send"
                onClicked: root.Send()
            }
        }
    }
}
