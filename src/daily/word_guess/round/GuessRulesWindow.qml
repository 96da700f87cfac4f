pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Daily

// How the word guess is played. Its controls are named after it.
ClosableWindow {
    id: root

    component Example: Inset {
        id: example

        property alias word: tiles.word
        property alias looks: tiles.looks
        property alias text: meaning.text

        width: parent.width
        height: 296

        WordTiles {
            id: tiles

            anchors.horizontalCenter: example.horizontalCenter
            y: 26
            tileSize: 150
        }
        Label {
            id: meaning

            anchors { left: example.left; right: example.right; bottom: example.bottom; margins: 20 }
            height: 88
            size: Theme.textSmall + 4
        }
    }

    Panel {
        anchors.centerIn: parent
        height: column.height + topPadding + padding + 16
        title: "راهنمای چالش"
        closeName: root.objectName + ".close"
        onCloseClicked: root.close()

        Column {
            id: column

            width: parent.width
            spacing: Theme.gap

            Label {
                width: parent.width
                wrap: true
                text: "کلمهٔ پنهان را در <b>شش حدس</b> پیدا کن. یک کلمهٔ درست بنویس و «ثبت» را بزن؛ رنگ خانه‌ها راه را نشانت می‌دهد."
            }
            Example { word: "سماور"; looks: ({0: "correct"}); text: "حرف <b>س</b> در جواب هست و جایش هم درست است" }
            Example { word: "گلدان"; looks: ({2: "elsewhere"}); text: "حرف <b>د</b> در جواب هست، ولی در جای دیگر" }
            Example { word: "فانوس"; looks: ({3: "absent"}); text: "حرف <b>و</b> در جواب نیست" }
            Button {
                objectName: root.objectName + ".ok"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 640
                text: "فهمیدم"
                onClicked: root.close()
            }
        }
    }
}
