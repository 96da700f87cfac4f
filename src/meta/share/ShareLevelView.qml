import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

// The apprentice leans in from the side at which the rows end, and leaves again after a while.
ShareLevel {
    id: root

    width: parent.width
    height: 220
    prompt: visit

    OneShot {
        id: visit

        // 0 while it is off the screen.
        property real arrived: 0
        readonly property real inset: arrived * (width + Theme.margin) - width

        x: Display.rightToLeft ? inset : root.width - width - inset
        width: 720
        height: root.height
        run: SequentialAnimation {
            NumberAnimation { target: visit; property: "arrived"; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
            PauseAnimation { duration: 8000 }
            NumberAnimation { target: visit; property: "arrived"; to: 0; duration: 300; easing.type: Easing.InQuad }
        }

        AnimationButtonView {
            objectName: "share.ask"
            anchors.fill: parent
            silent: true
            onClicked: root.Open()

            Glaze {
                id: plate

                anchors { fill: parent; topMargin: 40 }
                tone: Theme.pomegranate
                depth: 10
            }
            Picture {
                id: apprentice

                x: Display.rightToLeft ? 24 : parent.width - width - 24
                anchors { bottom: parent.bottom; bottomMargin: 16 }
                width: 200
                height: 275
                source: "art/characters/kaveh_2"
            }
            Label {
                x: Display.rightToLeft ? apprentice.width + 36 : 36
                y: plate.y + 10
                width: plate.width - apprentice.width - 72
                height: plate.height - 30
                text: Display.rightToLeft ? "گیر کردی؟\nاز دوستات بپرس!" : "Stuck?\nAsk your friends!"
                size: 52
                lineHeight: 1.3
                bold: true
                color: Theme.cream
                outline: Qt.darker(plate.tone, 2.3)
            }
        }
    }
}
