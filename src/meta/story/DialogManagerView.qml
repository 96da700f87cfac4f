import QtQuick
import Velmorinta.Ui
import Velmorinta.Meta

// What it holds are its pages. The back key skips to the end, so that nothing the sequence gives is lost.
DialogManager {
    id: root

    default property alias pages: stack.data

    anchors.fill: parent
    visible: false
    textDialogs: stack
    dialogSound: "sound/TALK"

    data: [
        TalkStage {},
        Item { id: stack; anchors.fill: parent },
        Escape { panel: root; onEscaped: root.Completed() }
    ]
}
