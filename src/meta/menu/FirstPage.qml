import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

// The game's face. It is laid out from the centre, as the shop behind it is cropped.
Item {
    id: root

    required property PageMenu pages
    required property CloudScript cloud
    property bool hasNewStory: false
    // The menu takes no orders yet, and the play button must not look as if it did.
    property bool busy: false
    // How much taller the screen is than the shortest one.
    readonly property real spare: height - 2560

    signal antiquesClicked

    anchors.fill: parent

    MenuGlow {
        anchors { centerIn: title; verticalCenterOffset: -80 }
        scale: root.pages.effectsScale
    }
    GameTitle {
        id: title

        anchors { centerIn: parent; verticalCenterOffset: -370 }
        width: 900
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom }
        text: Display.rightToLeft ? "جدول‌های عتیقه‌فروشی" : "Antique shop crosswords"
        size: Theme.textBody
        bold: true
        color: Theme.wood
    }
    Button {
        id: play

        objectName: "menu.play"
        anchors { centerIn: parent; verticalCenterOffset: 370 }
        width: 720
        height: 250
        tone: root.busy ? Theme.brass : Theme.leaf
        icon: root.busy ? "art/icons/clock" : "art/icons/play"
        text: root.busy ? (Display.rightToLeft ? "یک لحظه" : "One moment") : (Display.rightToLeft ? "شروع بازی" : "Play")
        textSize: 96
        onClicked: root.pages.GoToPuzzleMenu()

        SequentialAnimation on scale {
            running: root.visible && !root.busy
            loops: 3
            alwaysRunToEnd: true

            NumberAnimation { to: 1.04; duration: 450; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 450; easing.type: Easing.InOutSine }
        }
    }
    Row {
        id: doors

        anchors { centerIn: parent; verticalCenterOffset: 850 + root.spare / 4 }
        spacing: 44
        layoutDirection: Display.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        ModeCard {
            objectName: "menu.calendar"
            icon: "art/menu/calendar"
            text: Display.rightToLeft ? "بازی روزانه" : "Daily puzzle"
            tone: Theme.lapis
            lockedUntil: root.pages.dailyGameLock
            onClicked: root.pages.GoToDailyGameMenu()
        }
        ModeCard {
            objectName: "menu.antiques"
            icon: "art/menu/antiques"
            text: Display.rightToLeft ? "عتیقه‌ها" : "Antiques"
            tone: Theme.pomegranate
            alert: root.hasNewStory
            onClicked: root.antiquesClicked()
        }
        ModeCard {
            objectName: "menu.guess"
            icon: "art/menu/word_guess"
            text: Display.rightToLeft ? "بازی چالش" : "Word guess"
            lockedUntil: root.pages.dailyPasswordLock
            onClicked: root.pages.GoToDailyPasswordMenu()
        }
    }
    CloudButton {
        anchors { horizontalCenter: parent.horizontalCenter; top: doors.bottom; topMargin: 44 + root.spare / 16 }
        cloud: root.cloud
    }
}
