pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// The rules of the calendar, a picture beside each.
ClosableWindow {
    id: root

    signal dismissed

    onEscaped: dismissed()

    component Rule: Inset {
        id: rule

        property string picture
        property string text

        width: parent.width
        height: 290

        Picture {
            x: Display.rightToLeft ? rule.width - width - Theme.gap : Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 210
            height: 210
            source: rule.picture
        }
        Label {
            x: Display.rightToLeft ? Theme.gap : rule.width - width - Theme.gap
            width: rule.width - 210 - 3 * Theme.gap
            height: rule.height
            wrap: true
            align: Label.Start
            size: 54
            text: rule.text
        }
    }

    Panel {
        anchors.centerIn: parent
        height: column.height + topPadding + padding + 16
        title: "راهنمای تقویم"
        closeName: "calendar.help.close"
        onCloseClicked: root.dismissed()

        Column {
            id: column

            width: parent.width
            spacing: 24

            Rule { picture: "art/menu/calendar"; text: "هر روز یک جدول تازه دارد. جدول <b>امروز</b> همیشه رایگان است." }
            Rule { picture: "art/currency/key"; text: "روزی را جا انداخته‌ای؟ قفلش با <b>سکه</b> باز می‌شود." }
            Rule { picture: "art/rewards/star"; text: "هر روزی که جدولش را حل کنی یک <b>ستاره</b> می‌گیرد." }
            Rule { picture: "art/rewards/chest_5"; text: "ستاره‌های هر ماه <b>پنج صندوقچه</b> را یکی‌یکی باز می‌کنند." }
            Button {
                objectName: "calendar.help.ok"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 640
                text: "فهمیدم"
                onClicked: root.dismissed()
            }
        }
    }
}
