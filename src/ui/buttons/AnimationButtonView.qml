import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

AnimationButton {
    id: root

    required property Pressable pressable

    button: pressable
    pointerDown: AnimationBox { duration: 0.08 }
    pointerUp: AnimationBox { duration: 0.3; easeType: Eases.OutBack; amplitude: 4 }

    Binding { target: root.pressable; property: "pressedScale"; value: 1 }
    Connections {
        target: root.pressable

        function onPressed() { root.PushDown() }
        function onReleased() { root.PushUp() }
        function onCanceled() { root.PushUp() }
        function onClicked() { root.Click() }
    }
}
