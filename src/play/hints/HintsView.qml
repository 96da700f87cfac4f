import QtQuick
import Velmorinta.Platform
import Velmorinta.Play
import Velmorinta.Ui

// The row of hint buttons, in the strip above the keyboard.
Hints {
    id: root

    readonly property alias letterButton: letter
    readonly property alias eraseButton: erase
    readonly property alias blastButton: blast
    readonly property alias wordButton: word
    readonly property alias freeButton: free

    ringIcon: "art/currency/ring"
    blastIcon: "art/currency/blast"
    wordIcon: "art/currency/word"
    boxIcon: "art/rewards/chest_3"
    boxGlow: "art/rewards/star"
    autoHelp: idleHelp
    hintMore: fuse

    // The paid buttons never move during a level, so that a tap cannot land on a dearer hint.
    Row {
        id: paid

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: free.button.locked ? (Display.rightToLeft ? 1 : -1) * (free.width + spacing) / 2 : 0
        layoutDirection: Display.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
        spacing: 38

        HintButtonView { id: letter; name: "letter"; hint: HintButton.Letter; unlockLevel: 2 }
        HintButtonView { id: erase; name: "erase"; hint: HintButton.Erase; unlockLevel: 3 }
        HintButtonView {
            id: blast

            name: "blast"
            hint: HintButton.Blast
            unlockLevel: 5

            Burst { id: fuse; anchors.centerIn: parent; width: 480 }
        }
        HintButtonView { id: word; name: "word"; hint: HintButton.Word; unlockLevel: 8 }
    }
    FreeHintView {
        id: free

        x: Display.rightToLeft ? paid.x - paid.spacing - width : paid.x + paid.width + paid.spacing
        y: paid.y
    }
    AutoHints {
        id: idleHelp

        anchors.fill: parent
        active: true
        startLevel: 1
        endLevel: 10
        hand: idleHand

        PointingHand {
            id: idleHand

            aim: Qt.point(-51, -14)
            floor: root.parent.height - root.y

            Item { objectName: "hint.hand"; width: 1; height: 1 }
        }
    }
}
