import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta
import Velmorinta.Daily

DailyGame {
    id: root

    objectName: "page.calendar"
    anchors.fill: parent
    calendar: month
    dialogs: lockDialog
    puzzleReward: chests
    beginTutorial: welcome
    tutorial: help

    ScreenBackground { source: "art/backgrounds/night" }
    SafeArea {
        Item {
            anchors { centerIn: parent; verticalCenterOffset: 80 }
            width: 1380
            height: Math.min(parent.height - 260, 2560)

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 170
                text: "بازی روزانه"
                size: 104
                bold: true
                color: Theme.brassLight
                outline: Theme.night
            }
            IconButton {
                objectName: "calendar.help"
                y: 18
                width: 136
                tone: Theme.sky
                icon: "art/icons/help"
                onClicked: root.TutorialOpen()
            }
            BuildCalendarView {
                id: month

                anchors { fill: parent; topMargin: 270 }
                onNextClicked: root.NextMonth()
                onPreviousClicked: root.PreviousMonth()
            }
        }
    }

    // The windows stand beside the page, so that they lie above the menu's bar.
    DailyDialogView {
        id: lockDialog

        parent: root.parent
        z: 30
    }
    CalendarHelp {
        id: help

        parent: root.parent
        z: 30
        onDismissed: root.TutorialClose()
    }
    IntroWindow {
        id: welcome

        objectName: "calendar.welcome"
        parent: root.parent
        z: 31
        title: "تقویم جدول‌ها"
        picture: "art/menu/calendar"
        text: "روی <b>امروز</b> بزن و جدولش را حل کن.\nبا <b>ستاره‌ها</b> صندوقچه‌های ماه باز می‌شود!"
    }
    LevelRewardView {
        id: chests

        objectName: "calendar.chest"
        parent: root.parent
        z: 42
        title: "جایزهٔ ماه"
        settingsTable: "chests/calendar"
        chest: "art/rewards/chest_4"
    }
}
