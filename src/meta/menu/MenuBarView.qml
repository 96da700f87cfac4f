import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

// The top of the menu scene.
MenuBar {
    id: root

    required property GameLaunch launch
    required property PageMenu pages
    readonly property Animator animator: Animator {
        Clip {
            name: "Show"

            NumberAnimation { target: strip; property: "hidden"; to: 0; duration: Theme.smooth; easing.type: Easing.OutQuad }
        }
        Clip {
            name: "Hide"

            NumberAnimation { target: strip; property: "hidden"; to: 1; duration: Theme.smooth; easing.type: Easing.InQuad }
        }
    }

    signal giftClicked
    signal bonusClicked

    anchors.fill: parent
    hasDailyBonus: true

    Item {
        id: strip

        // 1 when it has slid off the screen.
        property real hidden: 0

        y: Display.safeTop - hidden * (height + Display.safeTop + 60)
        width: parent.width
        height: 200

        Rectangle {
            anchors { fill: parent; topMargin: -Display.safeTop; bottomMargin: -60 }
            gradient: Gradient {
                GradientStop { position: 0.35; color: Qt.alpha(Theme.night, 0.75) }
                GradientStop { position: 1; color: Qt.alpha(Theme.night, 0) }
            }
        }
        Row {
            anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
            spacing: 20

            BarCoins {
                anchors.verticalCenter: parent.verticalCenter
                name: "menu.coins"
                bar: root
                launch: root.launch
            }
            IconButton {
                objectName: "menu.shop"
                width: 136
                visible: root.canShop
                tone: Theme.pomegranate
                icon: "art/icons/shop"
                onClicked: {
                    root.ShopEvent(true)
                    root.launch.OpenShop()
                }
            }
            IconButton {
                objectName: "menu.freeCoins"
                width: 136
                visible: root.canShop
                tone: Theme.sky
                icon: "art/icons/video"
                onClicked: root.OpenFreeCoins()
            }
            IconButton {
                objectName: "level.gift"
                width: 136
                visible: root.pages.puzzleMenu
                tone: Theme.leaf
                icon: "art/icons/gift"
                onClicked: root.giftClicked()
            }
        }
        Row {
            anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
            spacing: 20

            AnimationButtonView {
                objectName: "menu.bonus"
                width: 136
                height: 136
                visible: root.dailyBonus
                scale: root.dailyBonus ? 1 : 0
                onClicked: root.bonusClicked()

                Picture {
                    anchors.fill: parent
                    source: "art/menu/daily_bonus"
                }
                Behavior on scale {
                    NumberAnimation { duration: 400; easing.type: Easing.OutBack }
                }
            }
            IconButton {
                objectName: "menu.continue"
                width: 136
                visible: root.pages.firstMenu && root.hasProgress
                tone: Theme.leaf
                icon: "art/icons/play"
                onClicked: root.StartGame()
            }
            IconButton {
                objectName: "menu.home"
                width: 136
                visible: !root.pages.firstMenu
                icon: "art/icons/home"
                onClicked: root.launch.HomeMenu()
            }
            IconButton {
                objectName: "menu.settings"
                width: 136
                icon: "art/icons/settings"
                onClicked: root.OnSettings()
            }
        }
    }
}
