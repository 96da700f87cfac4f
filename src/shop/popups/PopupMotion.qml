import QtQuick
import Velmorinta.Platform

// How the piggy bank's panel and an offer's come and go.
Animator {
    id: root

    required property Item target

    Clip {
        name: "BankShow"

        NumberAnimation { target: root.target; property: "scale"; from: 0.7; to: 1; duration: 320; easing.type: Easing.OutBack }
    }
    Clip {
        name: "BankHide"

        NumberAnimation { target: root.target; property: "scale"; to: 0.8; duration: 200; easing.type: Easing.InQuad }
    }
}
