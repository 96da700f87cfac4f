pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Core
import Velmorinta.Ui
import Velmorinta.Daily

DailyPasswordManager {
    id: root

    readonly property bool isWon: paswordToday !== ""
    readonly property bool isOver: isWon || dayLost

    objectName: "page.guess"
    anchors.fill: parent
    friendsIcon: "art/menu/friends"
    day: DayContentView {}
    group: strip.days
    passwordTimeWatch: watch
    buildGame: builder
    friendsList: friendGames
    tutorials: lessons

    TimeWatch {
        id: watch

        TimeWatchSettings { id: midnight }
    }
    ScreenBackground { source: "art/backgrounds/night" }
    SafeArea {
        Column {
            // What a tall screen has to spare.
            readonly property real room: Math.max(0, parent.height - 2560)

            anchors { centerIn: parent; verticalCenterOffset: 118 }
            spacing: 130 + room * 0.1

            Panel {
                width: 1360
                height: 1350 + parent.room * 0.4
                padding: 64
                title: "بـازی چـالش"

                DayStrip {
                    id: strip

                    y: 10
                    width: parent.width
                    position: root.stripScroll
                    onGrabbed: root.StopScrolling()
                }
                TodaysWord {
                    anchors { top: strip.bottom; bottom: countdown.top; left: parent.left; right: parent.right }
                    answer: root.paswordToday
                    lost: root.dayLost
                }
                Column {
                    id: countdown

                    anchors { bottom: play.top; bottomMargin: 36 }
                    width: parent.width
                    spacing: 6

                    Label {
                        objectName: "guess.timerName"
                        width: parent.width
                        height: 80
                        text: root.timerName
                        size: Theme.textSmall + 4
                        color: Theme.inkSoft
                    }
                    ClockPlate {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 440
                        text: midnight.printDate
                        textName: "guess.countdown"
                    }
                }
                Button {
                    id: play

                    objectName: "guess.play"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                    width: 720
                    height: 196
                    tone: root.isOver ? Theme.lapis : Theme.leaf
                    text: root.isOver ? "بازی بیشتر" : "شروع چالش"
                    textSize: Theme.textTitle
                    icon: "art/icons/play"
                    onClicked: root.PlayGame()
                }
                IconButton {
                    objectName: "guess.stats"
                    anchors { right: play.left; rightMargin: 44; verticalCenter: play.verticalCenter }
                    tone: Theme.lapis
                    icon: "art/icons/chart"
                    onClicked: statistics.Open()
                }
                IconButton {
                    objectName: "guess.help"
                    anchors { left: play.right; leftMargin: 44; verticalCenter: play.verticalCenter }
                    tone: Theme.lapis
                    icon: "art/icons/help"
                    onClicked: help.open()
                }
            }
            Panel {
                width: 1360
                height: 700
                padding: 64
                title: "بازی با دوستان"

                Row {
                    id: ways

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 6
                    layoutDirection: Qt.RightToLeft
                    spacing: 24

                    HubTile {
                        objectName: "guess.code"
                        icon: "art/icons/friends"
                        text: "ورود با کد"
                        onClicked: root.PlayFriends()
                    }
                    HubTile {
                        objectName: "guess.search"
                        tone: Theme.sky
                        icon: "art/icons/search"
                        text: "جستجوی بازی"
                        onClicked: root.PlayRandomUsers()
                    }
                    HubTile {
                        objectName: "guess.build"
                        tone: Theme.pomegranate
                        icon: "art/icons/edit"
                        text: "ساخت چالش"
                        onClicked: root.GameBuildOpen()
                    }
                }
                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; top: ways.bottom; topMargin: 28 }
                    layoutDirection: Qt.RightToLeft
                    spacing: 24

                    Button {
                        objectName: "guess.list"
                        width: (ways.width - parent.spacing) / 2
                        height: 148
                        tone: Theme.lapis
                        text: "فهرست بازی‌ها"
                        textSize: Theme.textBody
                        icon: "art/icons/list"
                        onClicked: friendGames.OpenFriendsList()
                    }
                    Button {
                        objectName: "guess.friendStats"
                        width: (ways.width - parent.spacing) / 2
                        height: 148
                        tone: Theme.lapis
                        text: "آمار دوستان"
                        textSize: Theme.textBody
                        icon: "art/icons/chart"
                        onClicked: statistics.OpenFriends()
                    }
                }
            }
        }
    }
    DailyPasswordTutorialView { id: lessons; windows: root.parent }

    // The windows stand beside the page, so that they lie above the menu's bar.
    BuildGameFriendsView { id: builder; parent: root.parent; z: 25 }
    FriendsManagerView { id: friendGames; parent: root.parent; z: 26 }
    GameStatisticsView { id: statistics; parent: root.parent; z: 27 }
    GuessRulesWindow { id: help; objectName: "guess.hubRules"; parent: root.parent; z: 28 }
}
