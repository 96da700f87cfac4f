import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// A reward's picture above its amount. It pops in when it is shown.
RewardScript {
    id: root

    function appear() {
        if (root.visible)
            pop.restart()
    }

    implicitWidth: 300
    implicitHeight: width * 1.2
    iconItem: picture
    onVisibleChanged: appear()
    onEffectChanged: if (effect && visible) flare.restart()
    Component.onCompleted: appear()

    Item {
        id: face

        anchors.fill: parent

        Picture {
            id: glow

            anchors.centerIn: picture
            width: root.width * 1.5
            height: width
            visible: root.effect
            source: "art/ornaments/glow"
        }
        Picture {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            y: root.width * 0.05
            width: root.width * 0.8
            height: width
            visible: root.iconShown
            source: root.icon
        }
        Picture {
            anchors.fill: picture
            visible: root.confirm
            source: "art/icons/check"
            tint: Theme.leaf
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: root.width * 0.78
            height: root.width * 0.3
            radius: height / 2
            visible: root.text !== ""
            color: Theme.night
            border { color: Theme.brass; width: Math.max(4, height / 16) }

            Label {
                objectName: root.objectName === "" ? "" : root.objectName + ".amount"
                anchors { fill: parent; leftMargin: parent.height / 4; rightMargin: parent.height / 4 }
                text: root.text
                size: parent.height * 0.68
                bold: true
                color: Theme.brassLight
            }
        }
    }
    NumberAnimation { id: pop; target: face; property: "scale"; from: 0.2; to: 1; duration: 360; easing.type: Easing.OutBack }
    NumberAnimation { id: flare; target: glow; property: "scale"; from: 1.7; to: 1; duration: 520; easing.type: Easing.OutCubic }
}
