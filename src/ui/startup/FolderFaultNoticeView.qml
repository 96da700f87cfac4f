import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

FolderFaultNotice {
    id: root

    anchors.fill: parent

    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: window.top; bottomMargin: 140 }
        width: 460
        height: 460
        source: "art/logo"
    }
    Panel {
        id: window

        objectName: "fault.window"
        anchors.centerIn: parent
        height: topPadding + text.height + 3 * Theme.gap + close.height + padding
        title: "بازی باز نشد"
        titleName: "fault.title"
        closeName: "fault.close"
        onCloseClicked: root.Close()

        Label {
            id: text

            objectName: "fault.text"
            x: 20
            width: parent.width - 40
            text: root.message
            size: Theme.textBody + 4
            wrap: true
        }
        Button {
            id: close

            objectName: "fault.ok"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            text: "بستن"
            onClicked: root.Close()
        }
    }
}
