import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// The look of `SetFilled`: a name over a bar that shows a percentage.
ProgressBar {
    id: root

    implicitWidth: 600
    implicitHeight: 160
    filledAudio: "sound/BAR_FILL"

    Label {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: slider.top }
        text: root.name
        size: Theme.textSmall
        bold: true
        color: Theme.cream
        outline: Theme.night
    }
    Slider {
        id: slider

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        value: root.fill
        text: root.percent
    }
}
