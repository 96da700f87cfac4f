pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Daily

GameStatistics {
    id: root

    anchors.fill: parent
    statisticsPanel: window
    chart: bars
    bar: StatisticsChartView { width: bars.width }

    ClosableWindow {
        id: window

        objectName: "stats"

        Panel {
            anchors.centerIn: parent
            height: column.height + topPadding + padding + 16
            title: root.statsTitle
            titleName: "stats.title"
            closeName: "stats.close"
            onCloseClicked: window.close()

            Column {
                id: column

                width: parent.width
                spacing: Theme.gap

                Grid {
                    anchors.horizontalCenter: parent.horizontalCenter
                    layoutDirection: Qt.RightToLeft
                    columns: 2
                    spacing: 24

                    StatisticsList { objectName: "stats.best"; name: "بهترین بـرد"; number: root.bestStreak; picture: "art/rewards/trophy" }
                    StatisticsList { objectName: "stats.streak"; name: "بـرد پی‌درپی"; number: root.victoryStreak; picture: "art/rewards/star" }
                    StatisticsList { objectName: "stats.rate"; name: "نـرخ پیروزی"; number: root.winRate; picture: "art/rewards/medal" }
                    StatisticsList { objectName: "stats.finished"; name: "تمـام شده"; number: root.completed; picture: "art/menu/word_guess" }
                }
                Label {
                    width: parent.width
                    text: "در حدس چندم برده‌ای؟"
                    bold: true
                    color: Theme.turquoiseDark
                }
                Column {
                    id: bars

                    width: parent.width
                    spacing: 18
                    bottomPadding: 20
                }
                Button {
                    objectName: "stats.share"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 680
                    tone: Theme.sky
                    text: "اشتراک‌گذاری"
                    icon: "art/icons/share"
                    onClicked: root.Share()
                }
            }
        }
    }
}
