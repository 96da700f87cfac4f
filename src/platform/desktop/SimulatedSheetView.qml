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
                wrap: true
                plain: true
                latinDigits: true
            }
            Repeater {
                model: root.choiceNames

                Button {
                    required property int index
                    required property string modelData

                    objectName: "sheet." + modelData
                    width: column.width
                    text: root.choiceLabels[index] ?? ""
                    tone: index === 0 ? Theme.sky : Theme.stone
                    onClicked: root.Choose(modelData)
                }
            }
        }
    }
}
