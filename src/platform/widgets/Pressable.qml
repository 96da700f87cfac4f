import QtQuick
import Velmorinta.Platform

// Anything that can be tapped: what it holds dips under the finger and springs back.
MouseArea {
    id: root

    default property alias content: body.data
    property real pressedScale: 0.93
    // For a control whose action has a sound of its own.
    property bool silent: false

    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    onPressed: if (!silent) PressFeedback.Give()

    // Written as `data`, since the default property now leads inside it.
    data: Item {
        id: body

        anchors.fill: parent
        scale: root.containsPress ? root.pressedScale : 1

        Behavior on scale {
            NumberAnimation { duration: Theme.quick; easing.type: Easing.OutBack }
        }
    }
}
