import QtQuick
import Velmorinta.Platform
import Velmorinta.Core
import Velmorinta.Ui
import Velmorinta.Meta

GameWinner {
    id: root

    readonly property string stageTime: hourTime ? stage.printDate : beforeTimer

    anchors.fill: parent
    panel: window
    timer: watch
    bar: progressBar
    weeklySupport: true
    onNewLevelUnlockEvent: {
        unlocked.play()
        Sounds.Play("UNLOCK")
    }

    TimeWatch {
        id: watch

        TimeWatchSettings { id: week; name: "Week"; persianWriting: true }
        TimeWatchSettings { id: stage; name: "Stage"; onCallback: root.OnCallback() }
    }
    ClosableWindow {
        id: window

        objectName: "ladder"

        Panel {
            readonly property real wanted: column.height + topPadding + padding

            anchors.centerIn: parent
            width: 1300
            height: wanted > root.height ? Math.max(root.height, 1690) : wanted
            title: "نردبان جایزه"
            closeName: "ladder.close"
            onCloseClicked: root.Close()

            Column {
                id: column

                width: parent.width
                spacing: 30

                Item {
                    width: parent.width
                    height: 290

                    LadderClock {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        name: "ladder.time"
                        caption: "زمان این سطح"
                        icon: "art/icons/clock"
                        text: root.stageTime
                    }
                    Glaze {
                        anchors.centerIn: parent
                        width: 280
                        height: width
                        radius: width / 2
                        tone: Theme.brass
                        depth: 10

                        Glaze {
                            anchors { fill: parent; margins: 20; bottomMargin: 26 }
                            radius: width / 2
                            tone: Theme.lapis
                            depth: 0
                            rim: 4
                        }
                        Label {
                            objectName: "ladder.stage"
                            anchors { fill: parent; margins: 36 }
                            text: root.level
                            lineHeight: 1.3
                            bold: true
                            color: Theme.cream
                            outline: Theme.night
                        }
                        Burst {
                            id: unlocked

                            anchors.centerIn: parent
                            width: 720
                            duration: 900
                            sparkles: 12
                        }
                    }
                    LadderClock {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.weeklySupport
                        name: "ladder.week"
                        caption: "تا پایان هفته"
                        icon: "art/icons/calendar"
                        text: week.printDate
                    }
                }
                Label {
                    objectName: "ladder.sentence"
                    width: parent.width
                    height: 190
                    wrap: true
                    bold: true
                    text: root.text
                }
                ProgressBarView {
                    id: progressBar

                    objectName: "ladder.bar"
                    width: parent.width
                    height: 112
                    tone: root.hasChest ? Theme.leaf : Theme.turquoise
                }
                Label {
                    objectName: "ladder.tip"
                    width: parent.width
                    height: 76
                    text: root.tipsText
                    size: Theme.textSmall
                    color: Theme.inkSoft
                }
                Inset {
                    width: parent.width
                    height: 850

                    Picture {
                        anchors.centerIn: chest
                        width: 640
                        height: width
                        source: root.hasChest ? "art/ornaments/rays" : "art/ornaments/glow"
                    }
                    Label {
                        objectName: "ladder.caption"
                        y: 20
                        width: parent.width
                        text: root.textLevel
                        size: Theme.textButton
                        bold: true
                        color: Theme.pomegranate
                    }
                    Picture {
                        id: chest

                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 120
                        width: 450
                        height: width
                        source: root.chestIcon
                    }
                    PrizeRow {
                        objectName: "ladder.reward"
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
                        lines: root.rewards
                        room: parent.width - 40
                    }
                }
                Button {
                    objectName: "ladder.collect"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 700
                    enabled: root.hasChest
                    icon: root.hasChest ? "art/icons/gift" : "art/icons/lock"
                    text: "دریافت جایزه"
                    onClicked: root.OnReward()
                }
            }
        }
    }
}
