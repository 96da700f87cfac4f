import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// The clue's picture as wide as the screen; a tap anywhere puts it away.
ClosableWindow {
    id: root

    property alias picture: photo.source

    shade: "#F0140A04"

    MouseArea {
        anchors.fill: parent
        onClicked: root.close()
    }
    Picture {
        id: photo

        objectName: "photo.fullscreen"
        anchors.centerIn: parent
        width: parent.width
        height: width
    }
    IconButton {
        objectName: "photo.close"
        anchors { horizontalCenter: parent.horizontalCenter; top: photo.bottom }
        tone: Theme.pomegranate
        icon: "art/icons/close"
        silent: true
        onClicked: root.close()
    }
}
