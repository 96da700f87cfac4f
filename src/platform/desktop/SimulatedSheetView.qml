pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform

SimulatedSheet {
    id: root

    objectName: "sheet"
    anchors.fill: parent
    visible: false

    Rectangle {
        anchors.fill: parent
        color: Theme.shade

        Blocker {}
    }
    Rectangle {
        y: root.height - height + radius
        width: root.width
        height: column.height + 2 * column.y + radius + Display.safeBottom
        radius: 64
        color: Theme.cream

        Column {
            id: column

            x: 120
            y: 72
            width: parent.width - 2 * x
            spacing: Theme.gap

            Label {
                width: parent.width
                text: "شبیه‌سازی‌شده · Simulated"
                size: Theme.textSmall
                color: Theme.pomegranate
            }
            Label {
                objectName: "sheet.title"
                width: parent.width
                text: root.title
                size: Theme.textTitle
                bold: true
                plain: true
            }
            Label {
                objectName: "sheet.text"
                width: parent.width
                height: Math.min(implicitHeight, 900)
                text: root.text
                size: Theme.textSmall
                wrap: !root.oneLine
                elide: root.oneLine
                plain: true
                latinDigits: true
            }
            Repeater {
                model: root.choiceNames

                // The phone's own choice, without the game's feel.
                MouseArea {
                    id: choice

                    required property int index
                    required property string modelData
                    readonly property string text: root.choiceLabels[index] ?? ""

                    objectName: "sheet." + modelData
                    width: column.width
                    height: Theme.buttonHeight
                    onClicked: root.Choose(modelData)

                    Glaze {
                        id: face

                        anchors.fill: parent
                        tone: choice.index === 0 ? Theme.sky : Theme.stone
                        radius: Theme.radius
                        opacity: choice.pressed ? 0.75 : 1
                    }
                    Label {
                        anchors { centerIn: parent; verticalCenterOffset: -7 }
                        width: parent.width - 72
                        height: parent.height - 30
                        text: choice.text
                        size: Theme.textButton
                        bold: true
                        color: Theme.cream
                        outline: Qt.darker(face.tone, 2.3)
                    }
                }
            }
        }
    }
}
