import QtQuick
import Velmorinta.Platform
import Velmorinta.Meta

// The look and the motions of a PopupShortcut.
MenuShortcut {
    id: root

    readonly property Animator entrance: Animator {
        Clip {
            name: "PiggyMenuShow"

            NumberAnimation { target: root; property: "scale"; from: 0; to: 1; duration: 350; easing.type: Easing.OutBack }
        }
        Clip {
            name: "PiggyMenuHide"
            onFinished: root.gone()

            NumberAnimation { target: root; property: "scale"; to: 0; duration: Theme.smooth; easing.type: Easing.InBack }
        }
    }
    readonly property Animator gestures: Animator {
        Clip {
            name: "PiggyAddCoins"

            Swing { target: root; angle: 7; beat: 45 }
        }
        Clip {
            name: "Move_0"

            Swing { target: root; angle: 6; beat: 140; loops: 2 }
        }
        Clip {
            name: "Move_1"

            Swing { target: root; angle: 10; beat: 70; loops: 4 }
        }
    }

    signal gone

    component Swing: SequentialAnimation {
        id: swing

        property real angle
        property int beat
        property Item target

        NumberAnimation { target: swing.target; property: "rotation"; to: swing.angle; duration: swing.beat }
        NumberAnimation { target: swing.target; property: "rotation"; to: -swing.angle; duration: 2 * swing.beat }
        NumberAnimation { target: swing.target; property: "rotation"; to: 0; duration: swing.beat }
    }
}
