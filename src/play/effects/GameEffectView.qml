import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Play

GameEffect {
    id: root

    // Tiles and icons show between these heights only, so that one bound for a row scrolled out of sight does not
    // land on the keyboard.
    property real ceiling
    property real floor: height

    anchors.fill: parent
    block: Component { BlockEffectView {} }
    rings: Component { FlyingIcon {} }
    blast: Component { FlyingIcon { spin: 360 } }
    blockParent: flying
    hintHand: hand
    chestBox: chest
    blastEffect: blastCharge
    eraserEffect: eraser
    giftEffect: giftCharge

    Blocker { objectName: "effects.lock"; visible: root.screenLocked }
    HintCharge { id: blastCharge; anchors.centerIn: parent; icon: "art/currency/blast"; duration: 1000 }
    HintCharge { id: giftCharge; anchors.centerIn: parent; icon: "art/currency/free"; duration: 700 }
    EraserSweep {
        id: eraser

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: Display.safeBottom + 60 }
    }
    FlyingChest { id: chest; x: root.width / 2; y: root.height * 0.45 }
    Item {
        y: root.ceiling
        width: root.width
        height: root.floor - root.ceiling
        clip: true

        Item { id: flying; y: -root.ceiling }
    }
    HintHandView { id: hand }
}
