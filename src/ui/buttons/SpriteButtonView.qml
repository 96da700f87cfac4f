import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// A Pressable whose motion is the SpriteButton's. Bind the colours of what it holds to `tint`.
SpriteButton {
    id: root

    settings: ButtonSettings {
        pointerColor: AnimationBox { duration: 0.12 }
        pointerDown: AnimationBox { duration: 0.08 }
        pointerUp: AnimationBox { duration: 0.3; easeType: Eases.OutBack; amplitude: 4 }
    }

    Pressable {
        anchors.fill: parent
        onPressed: root.Press()
        onReleased: root.Release()
        onCanceled: root.Release()
        onClicked: root.Click()
    }
}
