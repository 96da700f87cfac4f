pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Play

// The first answer, key by key: copies of the row and the keyboard, lit above the shaded board.
TutorialRow {
    id: root

    required property GameTutorials teacher
    required property GameBoardView board
    readonly property alias keyboard: keyboard
    readonly property alias hand: hand

    objectName: "tutorial.guide"
    anchors.fill: parent
    visible: false

    Mark { id: clue; target: root.board.cluePanel }
    Item { id: light; anchors { fill: clue; margins: 14; topMargin: -14; bottomMargin: -40 } }
    Spotlight { hole: light }
    Mark {
        id: row

        target: root.board.frame
        reach: -7

        Row {
            spacing: -5
            layoutDirection: Display.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            Repeater {
                model: root.teacher.blocks

                Picture {
                    id: cell

                    required property int index

                    width: root.board.cellSize
                    height: width
                    source: "art/board/cell_" + (index === root.teacher.blockText.length ? "select" : "normal")

                    Label {
                        objectName: "tutorial.cell." + cell.index
                        anchors { centerIn: parent; verticalCenterOffset: -cell.height * (Display.rightToLeft ? 0.08 : 0.03) }
                        text: root.teacher.blockText.charAt(cell.index)
                        size: cell.width * 0.53
                        bold: true
                    }
                }
            }
        }
    }
    SafeArea {
        Picture {
            anchors { left: parent.left; leftMargin: 10; bottom: keyboard.top }
            width: 520
            height: 715
            source: "art/characters/mahtab_" + (root.teacher.blockText === "" ? 1 : 2)
        }
        Panel {
            anchors { right: parent.right; rightMargin: 36; bottom: keyboard.top; bottomMargin: 110 }
            width: 880
            height: 540

            Label {
                anchors.fill: parent
                text: root.teacher.blockText === ""
                      ? Display.rightToLeft ? "خوش آمدی! معمای بالا را بخوان و جوابش را حرف‌به‌حرف بنویس."
                                            : "Welcome! Read the clue above and type its answer."
                      : Display.rightToLeft ? "آفرین!\nحالا حرف بعدی را بزن." : "Good! Now the next letter."
                size: 64
                bold: true
                wrap: true
            }
        }
        KeyboardView {
            id: keyboard

            anchors.bottom: parent.bottom
            namePrefix: "tutorial.key."
            hasBackspace: false
        }
    }
    PointingHand {
        id: hand

        aim: Qt.point(0, 36)

        Item { objectName: "tutorial.hand"; width: 1; height: 1 }
    }
}
