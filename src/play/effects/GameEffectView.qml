import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Play

GameEffect {
    id: root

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
    Item { id: flying }
    HintHandView { id: hand }
}
