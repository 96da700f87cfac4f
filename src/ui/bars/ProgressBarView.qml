import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

ProgressBar {
    id: root

    property alias tone: slider.tone
    readonly property string text: progress

    implicitWidth: 600
    implicitHeight: 76
    filledAudio: "sound/BAR_FILL"
    onFilledUp: burst.play()

    Slider {
        id: slider

        anchors.fill: parent
        value: root.bar
        text: root.progress
    }
    Glaze {
        x: (Display.rightToLeft ? root.width : 0) - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: root.height * 1.5
        height: width
        visible: root.level !== ""
        tone: Theme.brass
        radius: height / 2
        depth: 6

        Label {
            anchors { fill: parent; margins: 14 }
            text: root.level
            bold: true
        }
    }
    Burst {
        id: burst

        x: (Display.rightToLeft ? 0 : root.width) - width / 2
        anchors.verticalCenter: parent.verticalCenter
    }
}
