import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Play
import Velmorinta.Meta
import Velmorinta.Shop
import Velmorinta.Daily

Scene {
    GameLaunch { id: gameLaunch }
    EscapeManager {}
    GameSync { isMenu: true }
    CloudScript { id: cloudScript }
    GiftScript { id: giftScript }
    PageMenu {
        id: pageMenu

        dailyGameLocked: calendarLocked
        dailyPasswordLocked: guessLocked
        onFirstLevelChosen: gamePuzzle.StartGame()

        MessageObject { id: calendarLocked; visible: false; startAfterTurningOn: true; localization: "daily_game_lock" }
        MessageObject { id: guessLocked; visible: false; startAfterTurningOn: true; localization: "daily_password_lock" }
    }

    ScreenBackground { source: "art/backgrounds/shop" }
    FirstPage {
        visible: pageMenu.firstMenu
        pages: pageMenu
        cloud: cloudScript
        busy: menu.isMenuOpen
        hasNewStory: antiquesScript.menuRead
        onAntiquesClicked: antiquesScript.Open(false)

        ShortcutColumn {
            id: offerColumn

            PiggyBankMenuView {}
            StoryBadge { objectName: "menu.story"; antiques: antiquesScript }
        }
        ShortcutColumn {
            atRight: true

            MenuShortcut {
                objectName: "menu.wheel"
                visible: wheel.spinnerIcon
                icon: wheel.smallTimer ? "art/rewards/wheel_icon_gold" : "art/rewards/wheel_icon"
                text: wheel.smallTimer ? wheel.remainingTime : "گردونه"
                alert: !wheel.smallTimer
                onClicked: wheel.OpenSpinner()
            }
            MenuShortcut {
                objectName: "menu.ladder"
                visible: ladder.icon
                icon: "art/rewards/trophy"
                text: ladder.stageTime
                tone: Theme.pomegranate
                alert: ladder.hasChest
                onClicked: ladder.OpenUser()
            }
            MenuShortcut {
                objectName: "menu.free"
                visible: freeCoins.icon
                icon: "art/menu/free_coins"
                text: "سکه رایگان"
                tone: Theme.turquoiseDark
                onClicked: freeCoins.Open()
            }
            MenuShortcut {
                objectName: "menu.gift"
                icon: "art/rewards/gift_1"
                text: Display.rightToLeft ? "کد هدیه" : "Gift code"
                tone: Theme.turquoise
                onClicked: giftScript.OnGift()
            }
        }
    }
    GamePuzzleView {
        id: gamePuzzle

        shown: pageMenu.puzzleMenu
        busy: menu.isMenuOpen
        pictureChest: pictureChestScreen
        keyChest: keyChestScreen
        antiques: antiquesScript
    }
    DailyGameView { visible: pageMenu.dailyGameMenu }
    DailyPasswordManagerView { visible: pageMenu.dailyPasswordMenu }

    MenuBarView {
        id: bar

        z: 10
        launch: gameLaunch
        pages: pageMenu
        onGiftClicked: giftScript.OnGift()
        onFreeCoinsOpened: freeCoins.Show()
        onBonusClicked: dailyBonus.OpenUser()
    }
    // A newcomer meets this game before hearing of the others.
    StartupGameView { z: 20; visible: pageMenu.firstMenu && bar.hasProgress }
    // These start before the menu's start-up sequence, which drives them.
    FreeCoinsView { id: freeCoins; z: 20 }
    GameWinnerView { id: ladder; z: 22 }
    SpinnerManagerView { id: wheel; z: 23 }
    GameDailyBonusView { id: dailyBonus; z: 24 }
    MenuManagerView {
        id: menu

        z: 21
        menuTop: bar.animator
        gameStory: storyManager
        onDialogsCompleted: sequenceId => gamePuzzle.OnDialogCollect(sequenceId)
    }
    LevelRewardView {
        id: pictureChestScreen

        objectName: "pictureChest"
        z: 42
        title: "جایزهٔ فصل"
        settingsTable: "chests/picture"
        chest: "art/rewards/chest_4"
        background: "art/backgrounds/reward_vip"
    }
    LevelRewardView {
        id: keyChestScreen

        objectName: "keyChest"
        z: 42
        title: "صندوقچه شانس"
        settingsTable: "chests/keys"
    }
    StoryManager { id: storyManager }
    TalkManagerView {
        id: talks

        z: 44
        onSceneEvent: action => {
            switch (action) {
            case "ReadLastStory": antiquesScript.OnReadLastStory(); break
            case "OpenAntiques": antiquesScript.Open(true); break
            case "Continue": talks.SetContinue(); break
            default: console.warn("No scene event is named", action)
            }
        }
    }
    AntiquesScriptView { id: antiquesScript; z: 46 }
    GameOfferScene { offerParent: offerColumn.list }
    GameBannerView { z: 39 }
    GameShopXView { z: 60 }
    GameShopManagerView { z: 61 }
    CoinsScriptView {}
    GameEffectView { z: 90 }
}
