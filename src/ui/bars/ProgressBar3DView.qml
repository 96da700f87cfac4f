import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

ProgressBar3D {
    id: root

    implicitWidth: 600
    implicitHeight: 76
    offset: 10
    onFilledUp: burst.play()

    Slider {
        anchors.fill: parent
        value: root.bar * root.width / (root.width - 2 * root.offset)
        text: root.progress
    }
    Burst { id: burst; anchors.centerIn: parent }
}
