import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

// The top of the level scene. The middle is left to the board's title.
MenuBar {
    id: root

    required property GameLaunch launch
    readonly property alias pauseButton: pauseButton

    anchors.fill: parent

    Item {
        y: Display.safeTop
        width: parent.width
        height: 200

        BarCoins {
            anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
            width: 420
            height: 120
            name: "level.coins"
            bar: root
            launch: root.launch
        }
        Row {
            anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
            spacing: 24

            IconButton {
                objectName: "level.home"
                width: 136
                icon: "art/icons/home"
                onClicked: root.launch.MainMenu()
            }
            IconButton {
                id: pauseButton

                objectName: "level.pause"
                width: 136
                icon: "art/icons/pause"
                onClicked: root.Open(pause)
            }
        }
    }
    PauseWindow {
        id: pause

        // Beside the bar, so that it lies above the level's own panels.
        parent: root.parent
        z: 50
        bar: root
    }
}
