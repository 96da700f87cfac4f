import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// A round button that shows one picture.
AnimationButtonView {
    id: root

    property string icon
    property color tone: Theme.turquoise

    implicitWidth: Theme.iconButton
    implicitHeight: width

    Glaze {
        anchors.fill: parent
        tone: root.enabled ? root.tone : Theme.stone
        radius: height / 2
        depth: height / 18
    }
    Picture {
        anchors { centerIn: parent; verticalCenterOffset: -root.height / 36 }
        width: root.width * 0.6
        height: root.height * 0.6
        source: root.icon
    }
}
