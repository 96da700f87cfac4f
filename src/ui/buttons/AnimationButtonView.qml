import QtQuick
import Velmorinta.Ui

// Anything that can be tapped: what it holds shrinks under the finger and springs back.
AnimationButton {
    id: root

    default property alias content: body.data
    readonly property alias containsPress: area.containsPress
    // For what reads the pointer beside the button, such as a list's drag threshold.
    readonly property alias area: area
    property alias pressAndHoldInterval: area.pressAndHoldInterval
    property real pushRange: 0.95
    // For a control whose action has a sound of its own.
    property bool silent: false

    signal clicked

    button: body
    pointerDown: AnimationBox { duration: 0.08; pushRange: root.pushRange }
    pointerUp: AnimationBox { duration: 0.3; easeType: Eases.OutBack; amplitude: 4; pushRange: root.pushRange }
    onCallback: clicked()

    // Written as `data`, since the default property leads inside `body`. The area does not shrink with what it
    // holds, so that a release near the edge still clicks.
    data: [
        MouseArea {
            id: area

            anchors.fill: parent
            cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onPressed: {
                root.PushDown()
                if (!root.silent)
                    Sounds.Play("CLICK")
            }
            onReleased: root.PushUp()
            onCanceled: root.PushUp()
            onClicked: root.Click()
        },
        Item {
            id: body

            anchors.fill: parent
        }
    ]
}
