import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// Lowest first. What waits for an answer stands above all that only blocks, so that it can always be answered.
MessageManager {
    id: root

    anchors.fill: parent

    Blocker {
        objectName: "clickBlocker"
        visible: root.pauseClick
    }
    GameLoadingView {}
    DialogRewardView {}
    DialogMessageView {}
    PageFadeView {}
    CutPageView {}
    LogMessageView {}
}
