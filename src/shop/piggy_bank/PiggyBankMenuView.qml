import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Shop

PiggyBankMenu {
    id: root

    implicitWidth: face.width
    implicitHeight: face.height
    visible: false
    rootAnimator: face.entrance
    iconAnimator: face.gestures
    onCoinsSent: (shown, number) => {
        gain.text = shown
        rise.restart()
        flight.number = number
        flight.Call()
        Sounds.Play("PIGGY_COINS")
    }

    PopupShortcutFace {
        id: face

        objectName: "piggy.shortcut"
        icon: root.canPay ? "art/rewards/piggy_full" : "art/rewards/piggy"
        tone: Theme.turquoise
        text: Display.rightToLeft ? root.coins + " سکه" : root.coins
        alert: root.canPay
        onClicked: root.Call(true)
        onGone: root.visible = false

        Starburst {
            x: -14
            y: -14
            width: 104
            visible: root.doubleCoins
            text: "×2"
        }
    }
    Item {
        id: slot

        x: root.width / 2
        y: 80
    }
    MoveEvent {
        id: flight

        x: root.width + 260
        y: 460
        delaySpawn: 0.07
        mainObject: Component {
            Picture { width: 96; height: 96; source: "art/currency/coin" }
        }
        movemnets: MovementSettings {
            target: slot
            noLocal: true
            duration: 0.7
            easeType: Eases.InOutQuad
            curve: Qt.point(1.5, 1)
            customScale: true
            scale: 0.6
            destroyTheObjectAfterCompletion: true
            onCallback: root.AddFake()
        }
    }
    // On a plate of its own, since it rises over whatever lies beside the shortcut: in a level, the clue's text.
    Glaze {
        x: root.width + 8
        width: gain.width + 44
        height: gain.height + 14
        radius: height / 2
        depth: 0
        rim: 4
        tone: Theme.night
        visible: rise.running

        Label {
            id: gain

            objectName: "piggy.gain"
            anchors.centerIn: parent
            size: Theme.textButton
            bold: true
            color: Theme.brassLight
            outline: Theme.night
        }

        NumberAnimation on y { id: rise; running: false; from: 110; to: 30; duration: 2200; easing.type: Easing.OutCubic }
    }
}
