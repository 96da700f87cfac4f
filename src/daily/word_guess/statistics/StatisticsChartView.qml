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
    Slider {
        objectName: "stats.bar." + root.columnNumber
        anchors { left: parent.left; right: badge.left; rightMargin: 20; verticalCenter: parent.verticalCenter }
        height: 84
        color: Theme.parchmentDark
        tone: Theme.leaf
        value: root.fill
        text: root.winNumber
    }
}
