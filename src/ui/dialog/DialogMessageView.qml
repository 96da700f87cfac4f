import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

DialogMessage {
    id: root

    component Answer: Button {
        visible: text !== ""
    }

    anchors.fill: parent
    visible: false

    DialogEscape {}
    FadeGroup {
        visible: true

        Panel {
            id: window

            readonly property real footer: root.frame === DialogMessage.NormalWindows ? 0 : answers.height + Theme.gap
            readonly property real neededHeight: topPadding + body.height + 2 * Theme.gap + footer + padding

            objectName: "dialog.window"
            anchors.centerIn: parent
            height: Math.min(Math.max(root.windowHeight, neededHeight), root.height - 400)
            title: root.title
            titleName: "dialog.title"
            closeName: "dialog.close"
            onCloseClicked: root.DialogCall(2)

            ScrollView {
                id: page

                anchors { fill: parent; bottomMargin: window.footer }
                contentHeight: Math.max(height, body.height)
                interactive: body.height > height
                opacity: root.isInfoShown ? 0 : 1

                DialogBody {
                    id: body

                    y: (page.contentHeight - height) / 2
                    width: page.width
                    dialog: root
                }
            }
            Inset {
                anchors.fill: page
                visible: root.isInfoShown

                Blocker {}
                Label {
                    id: infoDark

                    readonly property real room: parent.height - 2 * Theme.gap

                    objectName: "dialog.info.dark"
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
                    height: text === "" ? 0 : root.infoLight === "" ? room : Math.min(implicitHeight + Theme.gap, room / 2)
                    text: root.infoDark
                    wrap: true
                    bold: true
                    color: Theme.turquoiseDark
                }
                Label {
                    objectName: "dialog.info.light"
                    anchors { left: infoDark.left; right: infoDark.right; top: infoDark.bottom; bottom: parent.bottom; bottomMargin: Theme.gap }
                    text: root.infoLight
                    wrap: true
                }
            }
            Flow {
                id: answers

                readonly property var labels: [root.verifyText, root.verifyBText, root.verifyBlueText, root.cancelText]

                // The buttons stand in pairs; of an odd number, the first has a row to itself.
                function widthAt(position: int): real {
                    const isOdd = labels.filter(label => label !== "").length % 2 === 1
                    const isFirst = labels.findIndex(label => label !== "") === position
                    return isOdd && isFirst ? width : Math.floor((width - spacing) / 2)
                }

                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: root.frame === DialogMessage.SingleWindows ? 760 : parent.width - 40
                spacing: Theme.gap
                layoutDirection: Display.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

                Answer { objectName: "dialog.verify"; text: root.verifyText; tone: root.isVerifyBlue ? Theme.sky : Theme.leaf; width: answers.widthAt(0); onClicked: root.DialogCall(0) }
                Answer { objectName: "dialog.second"; text: root.verifyBText; tone: Theme.brass; width: answers.widthAt(1); onClicked: root.DialogCall(1) }
                Answer { objectName: "dialog.blue"; text: root.verifyBlueText; tone: Theme.sky; width: answers.widthAt(2); onClicked: root.DialogCall(1) }
                Answer { objectName: "dialog.cancel"; text: root.cancelText; tone: Theme.pomegranate; width: answers.widthAt(3); onClicked: root.DialogCall(1) }
            }
        }
        IconButton {
            objectName: "dialog.info"
            x: window.x - 16
            y: window.y - 36
            width: 132
            visible: root.infoLight !== "" || root.infoDark !== ""
            icon: root.isInfoShown ? "art/icons/back" : "art/icons/info"
            tone: Theme.sky
            onClicked: root.Info()
        }
    }
}
