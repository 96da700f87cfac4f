import QtQuick

// Springs into view `delay` after each showing.
Item {
    id: root

    property int delay

    signal arrived

    onVisibleChanged: visible ? pop.restart() : pop.stop()

    SequentialAnimation {
        id: pop

        PropertyAction { target: root; property: "scale"; value: 0 }
        PauseAnimation { duration: root.delay }
        ScriptAction { script: root.arrived() }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: 380; easing.type: Easing.OutBack; easing.overshoot: 2.2 }
    }
}
