import QtQuick

// An effect that plays its animation each time it is shown, and then hides itself.
Item {
    id: root

    required property Animation run

    function play() {
        visible = false
        visible = true
    }

    visible: false
    onVisibleChanged: {
        if (visible) {
            run.restart()
        } else {
            run.stop()
            // Hidden with its parent, it must not play again when that comes back.
            visible = false
        }
    }

    Connections {
        target: root.run

        function onFinished() { root.visible = false }
    }
}
