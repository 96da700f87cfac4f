import QtQuick
import Velmorinta.Platform
import Velmorinta.Daily

StatisticsChart {
    id: root

    height: 92

    Picture {
        id: badge

        anchors.right: parent.right
        width: height
        height: root.height
        source: "art/board/cell_normal"

        Label {
            anchors { fill: parent; bottomMargin: 8 }
            text: root.columnNumber
            size: Theme.textSmall + 4
            bold: true
        }
    }
    Item {
        id: track

        readonly property bool isRightToLeft: Display.rightToLeft
        readonly property real reach: bar.visible ? bar.width : 0
        // The count sits inside the bar once the bar has room for it, and else just past its end.
        readonly property bool holdsCount: reach > count.implicitWidth + 40

        objectName: "stats.bar." + root.columnNumber
        property string text: root.winNumber

        anchors { left: parent.left; right: badge.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
        height: 84

        // Only a thin rail marks the range, so that a row with no wins cannot be taken for a full one.
        Rectangle {
            objectName: track.objectName + ".rail"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 12
            radius: height / 2
            color: Theme.parchmentDark
        }
        Glaze {
            id: bar

            objectName: track.objectName + ".fill"
            x: track.isRightToLeft ? track.width - width : 0
            width: Math.max(height * 0.3, track.width * Math.min(1, root.fill))
            height: parent.height
            visible: root.fill > 0
            tone: Theme.leaf
            radius: Math.min(width, height) / 2
            depth: 0
            rim: 2
        }
        Label {
            id: count

            readonly property real along: track.holdsCount ? track.reach - width - 24 : track.reach + 16

            x: track.isRightToLeft ? track.width - along - width : along
            anchors.verticalCenter: parent.verticalCenter
            width: implicitWidth
            text: track.text
            size: track.height * 0.62
            bold: true
            color: track.holdsCount ? Theme.cream : Theme.ink
            outline: track.holdsCount ? Theme.night : "transparent"
        }
    }
}
