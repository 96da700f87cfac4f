pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Play

// The sunken tray in which the rows scroll.
Rectangle {
    id: root

    required property GameBoard board
    // What something laid over the foot of the tray takes from the rows.
    property real covered
    readonly property alias view: view
    readonly property alias rows: rows
    readonly property alias frame: frame
    readonly property real pitch: board.cellSize - 5
    readonly property real rowsHeight: board.rowCount * board.cellFloat
    readonly property Component rowTemplate: BlockLetterView {
        y: row * root.board.cellFloat
        width: rows.width
        cellSize: root.board.cellSize
        pitch: root.pitch
    }

    radius: Theme.radius
    color: "#70140A04"
    border { color: Theme.brassDark; width: 5 }

    ScrollView {
        id: view

        readonly property bool fits: root.rowsHeight <= height

        objectName: "board.rows"
        anchors { fill: parent; margins: 5; leftMargin: 14; rightMargin: 14; bottomMargin: 5 + root.covered }
        contentHeight: fits ? height : root.board.rowFloat * root.board.cellFloat
        interactive: !fits
        onFitsChanged: if (fits) contentY = 0

        Item {
            id: rows

            x: (view.width - width) / 2
            y: view.fits ? (view.height - root.rowsHeight) / 2 + 8 : 15
            width: root.pitch * root.board.length + 5

            Behavior on y {
                enabled: root.board.boardLoaded

                NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutCubic }
            }

            SelectTypeView {
                id: frame

                readonly property real reach: 7

                objectName: "board.frame"
                x: Display.rightToLeft ? rows.width - width + reach : -reach
                y: root.board.questionId * root.board.cellFloat - reach
                width: root.pitch * root.board.frameCells + 5 + 2 * reach
                height: root.board.cellSize + 2 * reach
                visible: root.board.frameCells > 0 && !root.board.isVictoryCompleted

                Behavior on y {
                    enabled: root.board.boardLoaded

                    NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
                }
                Behavior on width {
                    enabled: root.board.boardLoaded

                    NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
                }
            }
        }
    }
}
