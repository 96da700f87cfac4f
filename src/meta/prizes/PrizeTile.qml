import QtQuick
import Velmorinta.Platform

// A prize's picture over its amount, which stays readable on any ground; `line` is a RewardLine.
Item {
    id: root

    required property var line

    implicitWidth: 220
    implicitHeight: width * 0.86 + amount.size + 12

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width * 0.86
        height: width
        source: root.line.icon
    }
    Label {
        id: amount

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -size / 4 }
        height: size * 1.6
        text: root.line.amount
        size: 76
        bold: true
        color: Theme.cream
        outline: Theme.night
    }
}
