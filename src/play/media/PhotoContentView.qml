import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Play

// The enlarged picture.
PhotoContent {
    id: root

    width: height * 4 / 3

    AnimationButtonView {
        objectName: "clue.large"
        anchors.fill: parent
        visible: opacity > 0
        enabled: root.isLarge
        opacity: root.isLarge ? 1 : 0
        scale: root.isLarge ? 1 : 0.7
        transformOrigin: Item.Bottom
        pushRange: 0.98
        onClicked: root.OnFullscreen()

        Behavior on opacity { NumberAnimation { duration: 160 } }
        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }

        Glaze {
            anchors.fill: parent
            tone: Theme.brass
            radius: 30
            depth: 0
            rim: 5
        }
        FramedPhoto {
            anchors { fill: parent; margins: 18 }
            photo: root
        }
        Picture {
            anchors { left: parent.left; bottom: parent.bottom; margins: 44 }
            width: 72
            height: 72
            source: "art/icons/expand"
        }
        IconButton {
            objectName: "clue.large.close"
            x: root.width - width * 0.6
            y: -6
            width: 104
            silent: true
            tone: Theme.pomegranate
            icon: "art/icons/close"
            onClicked: root.Button()
        }
    }
}
