import QtQuick
import Velmorinta.Platform
import Velmorinta.Play
import Velmorinta.Ui

FreeHint {
    id: root

    property real presence: isShow ? 1 : 0

    width: face.width
    height: face.height
    button: face
    onShown: {
        burst.play()
        wiggle.restart()
    }

    Behavior on presence {
        NumberAnimation { duration: 320; easing.type: Easing.InOutQuad }
    }

    Burst { id: burst; anchors.centerIn: face; width: 480; duration: 800 }
    HintButtonView {
        id: face

        name: "free"
        hint: HintButton.Free
        unlockLevel: 4
        visible: locked || root.presence > 0
        enabled: root.isShow || locked
        scale: locked ? 1 : root.presence
    }
    SequentialAnimation {
        id: wiggle

        loops: 3

        PauseAnimation { duration: 400 }
        NumberAnimation { target: face; property: "rotation"; to: -9; duration: 70 }
        NumberAnimation { target: face; property: "rotation"; to: 8; duration: 130 }
        NumberAnimation { target: face; property: "rotation"; to: 0; duration: 260; easing.type: Easing.OutBack }
    }
}
