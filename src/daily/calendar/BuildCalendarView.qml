pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Daily

BuildCalendar {
    id: root

    readonly property int direction: Display.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
    readonly property real cellWidth: Math.floor(sheet.width / 7)

    signal nextClicked
    signal previousClicked

    bar: starBar
    dayGrid: grid
    dayContent: Component {
        DayContentsView {
            width: root.cellWidth
            height: (sheet.height - grid.y) / root.weeks
        }
    }
    starCollect: Component {
        PuzzleCollectView { width: 150; puzzle: "art/rewards/star" }
    }

    component MonthArrow: IconButton {
        required property bool atRight

        x: atRight ? parent.width - width - 70 : 70
        y: -58
        tone: Theme.leaf
        icon: atRight ? "art/icons/next" : "art/icons/back"
    }

    Panel {
        anchors { fill: parent; bottomMargin: starBar.height + 50 }
        title: root.month
        titleName: "calendar.month"

        Item {
            id: sheet

            anchors.fill: parent

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                layoutDirection: root.direction

                Repeater {
                    model: ["شنبه", "یکشنبه", "دوشنبه", "سه‌شنبه", "چهارشنبه", "پنج‌شنبه", "جمعه"]

                    Label {
                        required property int index
                        required property string modelData

                        width: root.cellWidth
                        height: 70
                        text: modelData
                        size: 33
                        bold: true
                        color: index === 6 ? Theme.pomegranate : Theme.inkSoft
                    }
                }
            }
            Grid {
                id: grid

                anchors.horizontalCenter: parent.horizontalCenter
                y: 90
                columns: 7
                layoutDirection: root.direction
            }
        }
    }
    MonthArrow {
        objectName: "calendar.previous"
        atRight: Display.rightToLeft
        enabled: root.monthPrevious
        onClicked: root.previousClicked()
    }
    MonthArrow {
        objectName: "calendar.next"
        atRight: !Display.rightToLeft
        enabled: root.monthNext
        onClicked: root.nextClicked()
    }
    DailyRewardView {
        id: starBar

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }
}
