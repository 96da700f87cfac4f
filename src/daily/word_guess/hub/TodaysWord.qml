import QtQuick
import Velmorinta.Platform
import Velmorinta.Daily

// The day's word once it is won, and a row of riddles until then; after a loss, riddles that are out of play.
Item {
    id: root

    property string answer
    property bool lost
    readonly property string letters: answer.replace(/ /g, "")

    onAnswerChanged: if (answer !== "") turn.restart()

    Column {
        anchors.centerIn: parent
        spacing: 8

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "guess.heading"
            text: root.answer !== "" ? "جواب چالش امروز" : root.lost ? "چالش امروز تمام شد" : "کلمهٔ امروز را حدس بزن!"
            bold: true
            color: Theme.turquoiseDark
        }
        WordTiles {
            id: tiles

            objectName: root.answer === "" ? "" : "guess.answer"
            anchors.horizontalCenter: parent.horizontalCenter
            word: root.answer === "" ? "؟؟؟؟؟" : root.letters
            look: root.answer !== "" ? "correct" : root.lost ? "absent" : "normal"
            tileSize: Math.min(root.height * 0.46, 200, root.width / count - spacing)
        }
    }
    NumberAnimation { id: turn; target: tiles; property: "scale"; from: 0.6; to: 1; duration: 360; easing.type: Easing.OutBack }
}
