import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Play

SoundContent {
    id: root

    Rectangle {
        id: ripple

        anchors.fill: parent
        visible: root.isPlaying
        radius: width / 2
        color: Theme.turquoise

        ParallelAnimation {
            running: ripple.visible
            loops: Animation.Infinite

            NumberAnimation { target: ripple; property: "scale"; from: 0.75; to: 1.1; duration: 900 }
            NumberAnimation { target: ripple; property: "opacity"; from: 0.7; to: 0; duration: 900 }
        }
    }
    IconButton {
        objectName: "clue.sound"
        anchors.centerIn: parent
        width: root.width * 0.8
        enabled: !root.isLoading
        silent: true
        tone: root.isPlaying ? Theme.pomegranate : Theme.leaf
        icon: root.isLoading ? "art/icons/download" : root.isPlaying ? "art/icons/stop" : "art/icons/play"
        onClicked: root.Play()
    }
}
