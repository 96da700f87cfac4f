import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

TalkManager {
    anchors.fill: parent
    talkRoot: panel
    talk: line

    TalkStage {
        id: panel

        objectName: "talk"
        visible: false

        WindowsPanel {}
        TalkScript {
            id: line

            anchors.fill: parent

            AudioScript { audioClip: ["sound/TALK"]; startTimer: 0 }

            Speech {
                speaker: line.speaker
                pose: line.pose
                atRight: line.speaksAtRight
                text: line.text
                textName: "talk.text"
                exhibit: line.object

                Button {
                    objectName: "talk.continue"
                    width: 560
                    visible: line.continueButton
                    opacity: line.continueButton ? 1 : 0
                    text: line.continueText
                    onClicked: line.Call()

                    Behavior on opacity { NumberAnimation { duration: 100 } }
                }
                Button {
                    objectName: "talk.skip"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: 340
                    height: 128
                    visible: line.skipButton
                    tone: Theme.wood
                    text: "رد کردن"
                    textSize: Theme.textSmall
                    onClicked: line.Skip()
                }
            }
        }
    }
}
