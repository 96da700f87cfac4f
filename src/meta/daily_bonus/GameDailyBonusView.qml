pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

GameDailyBonus {
    id: root

    anchors.fill: parent
    panel: window

    FadeGroup {
        id: window

        objectName: "bonus"

        WindowsPanel {}
        Panel {
            anchors.centerIn: parent
            width: 1300
            height: column.height + topPadding + padding
            title: "جایزه روزانه"

            Column {
                id: column

                width: parent.width
                spacing: 36

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap
                    layoutDirection: Qt.RightToLeft

                    Picture { width: 200; height: 200; source: "art/menu/daily_bonus" }
                    CaptionPlate {
                        objectName: "bonus.count"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 440
                        height: 124
                        text: root.dayNumber
                    }
                }
                Flow {
                    id: week

                    readonly property int columns: 3
                    readonly property int pitch: (width + spacing) / columns

                    z: 1
                    width: parent.width
                    spacing: 34
                    layoutDirection: Qt.RightToLeft

                    Repeater {
                        model: root.days

                        BonusDay {
                            required property var modelData
                            required property int index
                            // The week's last day takes the rest of its row.
                            readonly property int span: index === root.days.length - 1 ? week.columns - index % week.columns : 1

                            width: span * week.pitch - week.spacing
                            cell: modelData
                            claimed: root.isWrite
                            hand: root.hand
                            onClicked: root.GetReward()
                        }
                    }
                }
                Label {
                    width: parent.width
                    text: "هر روز سر بزن تا به صندوقچه برسی!"
                    size: 54
                    bold: true
                    color: Theme.inkSoft
                }
            }
        }
    }
}
