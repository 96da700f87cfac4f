import QtQuick
import Velmorinta.Ui

// A button made of pictures and labels, whose state shows in their colour: bind their `tint` to this one's.
SpriteButton {
    id: root

    // Laid over the pictures, so that at rest they show as drawn.
    tint: "transparent"
    settings: ButtonSettings {
        normal: "transparent"
        click: Qt.rgba(0.16, 0.08, 0.02, 0.3)
        deactive: Qt.rgba(0.16, 0.1, 0.06, 0.45)
        pointerColor: AnimationBox { duration: 0.12 }
        pointerDown: AnimationBox { duration: 0.08 }
        pointerUp: AnimationBox { duration: 0.3; easeType: Eases.OutBack; amplitude: 4 }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: {
            root.Press()
            Sounds.Play("CLICK")
        }
        onReleased: root.Release()
        onCanceled: root.Release()
        onClicked: root.Click()
    }
}
