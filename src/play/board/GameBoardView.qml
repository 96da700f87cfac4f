import QtQuick
import Velmorinta.Platform
import Velmorinta.Play
import Velmorinta.Ui

GameBoard {
    id: root

    // The strip above the keyboard, for the hint buttons.
    readonly property alias hintStrip: hintStrip
    readonly property alias hints: hints
    readonly property alias cluePanel: clues
    readonly property alias rowTray: tray
    // What a mode's own controls take from the foot of the tray.
    property real trayFoot

    anchors.fill: parent
    rowTemplate: tray.rowTemplate
    parentRows: tray.rows
    scrollView: tray.view
    frame: tray.frame
    rings: ringPanel
    keys: keyboard
    photo: largePhoto
    sound: clues.sound
    fullQuestionRoot: fullQuestion

    WordCross {}
    GameStore {}

    // What stands still is drawn from two textures, the keyboard's and the band above it, so that a pressed key
    // draws again only the keyboard and a typed letter only the band above.
    StillLayer {
        to: lower.from

        ScreenBackground { source: "art/backgrounds/level" }
        SafeArea {
            TitlePlate {
                objectName: "level.title"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 30
                width: 440
                height: 144
                text: root.title
            }
            RowTray {
                id: tray

                anchors { fill: parent; margins: 28; topMargin: clues.y + clues.height + 20; bottomMargin: keyboard.height + hintStrip.height }
                board: root
                covered: largePhoto.isLarge ? largePhoto.height + 24 : root.trayFoot
            }
            CluePanel {
                id: clues

                y: 200
                width: parent.width
                // A tall screen gives some of its extra height to the clue.
                height: 304 + Math.min(96, Math.max(0, root.height - 2560) / 5)
                board: root
            }
        }
    }
    StillLayer {
        id: lower

        from: Display.safeTop + keyboard.y

        // The keyboard is opaque down to the foot of the canvas: the background shows only in the row of pixels
        // that its top edge crosses.
        Item {
            y: lower.y
            width: parent.width
            height: 1 / Display.pixelsPerUnit
            clip: true

            Item {
                y: -lower.y
                width: root.width
                height: root.height

                ScreenBackground { source: "art/backgrounds/level" }
            }
        }
        SafeArea {
            KeyboardView {
                id: keyboard

                anchors.bottom: parent.bottom
                previews: previews
                onBackspaceClicked: root.Backspace()
            }
        }
    }
    // What moves on its own, over the still layer and laid out as if beside what it holds.
    SafeArea {
        PhotoContentView {
            id: largePhoto

            x: Math.round(tray.x + (tray.width - width) / 2)
            y: tray.y + tray.height - 20 - height
            height: Math.min(900, tray.height * 0.52)
            fullscreen: fullscreenPhoto
        }
        Item {
            id: hintStrip

            y: keyboard.y - height
            width: parent.width
            height: 190
        }
        // The hint buttons stay above the preview of a key of the top row.
        Item { id: previews; x: keyboard.x; y: keyboard.y; width: keyboard.width; height: keyboard.height }
        HintsView { id: hints; anchors.fill: hintStrip }
        RingScriptView {
            id: ringPanel

            x: Math.round(clues.x + (clues.width - width) / 2)
            y: Math.round(clues.y + (clues.height - height) / 2)
        }
    }
    // A tap made as the level ends must not reach the board before the victory panel opens over it.
    Blocker { objectName: "board.won"; visible: root.isVictoryCompleted }

    VictoryScriptView { parent: root.parent; z: 40 }
    ClosableWindow {
        id: fullQuestion

        parent: root.parent
        z: 50

        Panel {
            anchors.centerIn: parent
            height: 1000
            title: Display.rightToLeft ? "متن معما" : "The clue"
            closeName: "question.close"
            onCloseClicked: fullQuestion.close()

            Label {
                objectName: "question.text"
                anchors.fill: parent
                text: root.question
                size: 92
                bold: true
                wrap: true
                plain: true
                align: root.fullQuestionCentred ? Label.Centre : Label.Start
            }
        }
    }
    FullscreenPhoto {
        id: fullscreenPhoto

        parent: root.parent
        z: 50
        picture: largePhoto.picture
    }
    FadeGroup {
        visible: root.loadFailed

        Panel {
            anchors.centerIn: parent
            height: 760
            title: Display.rightToLeft ? "خطا!" : "Error"

            Label {
                objectName: "board.failure"
                anchors { fill: parent; bottomMargin: leave.height + Theme.gap }
                text: Display.rightToLeft ? "این مرحله باز نشد. لطفاً دوباره تلاش کنید." : "This level could not be opened."
                wrap: true
            }
            Button {
                id: leave

                objectName: "board.failure.menu"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                text: Display.rightToLeft ? "بازگشت" : "Back"
                onClicked: root.LeaveFailedLevel()
            }
        }
    }
}
