pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Play

Keyboard {
    id: root

    // Each key is named this and its letter.
    property string namePrefix: "key."
    property bool hasBackspace: true
    // Where the keys show their previews: the keyboard itself, or an item laid over it outside a still layer.
    property Item previews: root
    readonly property var rowLengths: keyCount > 26 ? [12, 11, keyCount - 23] : [10, 9, keyCount - 19]
    readonly property real keyWidth: (width - 24) / rowLengths[0]
    readonly property real keyHeight: 176
    // In keys: it ends the last row, and is wider where there is room.
    readonly property real backspaceSpan: Math.min(2, rowLengths[0] - rowLengths[2])

    signal backspaceClicked

    function placeOf(index: int): point {
        let row = 0
        let column = index
        while (row < 2 && column >= root.rowLengths[row])
            column -= root.rowLengths[row++]
        const span = root.rowLengths[row] + (row === 2 ? root.backspaceSpan : 0)
        return Qt.point(root.width / 2 + (column - span / 2) * root.keyWidth, 30 + row * (root.keyHeight + 4))
    }

    width: parent.width
    height: 590

    keyTemplate: LetterKeyView {
        readonly property point place: root.placeOf(index)

        buttonName: root.namePrefix + keyCode
        previews: root.previews
        x: place.x
        y: place.y
        width: root.keyWidth
        height: root.keyHeight
    }

    Rectangle {
        anchors { fill: parent; bottomMargin: -Display.safeBottom }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.turquoiseDark }
            GradientStop { position: 1; color: Qt.darker(Theme.turquoiseDark, 1.7) }
        }

        Rectangle {
            width: parent.width
            height: 14
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.brassLight }
                GradientStop { position: 0.5; color: Theme.brass }
                GradientStop { position: 1; color: Theme.woodDark }
            }
        }
    }
    AnimationButtonView {
        readonly property point place: root.placeOf(root.keyCount)

        objectName: root.namePrefix + "backspace"
        x: place.x
        y: place.y
        width: root.keyWidth * root.backspaceSpan
        height: root.keyHeight
        visible: root.hasBackspace && root.keyCount > 0
        silent: true
        onClicked: root.backspaceClicked()

        Glaze {
            anchors { fill: parent; margins: 4 }
            tone: Theme.pomegranate
            radius: 24
            depth: 13
            rim: 4
        }
        Picture {
            anchors { centerIn: parent; verticalCenterOffset: -6 }
            width: 88
            height: 88
            source: "art/icons/backspace"
        }
    }
}
