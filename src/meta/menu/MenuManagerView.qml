import QtQuick
import Velmorinta.Meta

// The windows with which the menu greets the player.
MenuManager {
    id: root

    required property StoryManager gameStory

    signal dialogsCompleted(int sequenceId)

    anchors.fill: parent
    dailyGameRun: calendarIntro
    dailyPasswordRun: guessIntro
    piggyBankRun: piggyIntro
    // It must never fall due at 30 or 50, where a mode's introduction ends the sequence before it.
    gameRate: GameRate {
        id: rate

        parent: root
        startLevel: 10
        level: 18
        panel: ratePrompt
    }
    settings: MenuDisplay {
        gameStory: root.gameStory
        dailyBonusLevel: 12
        spinnerLevel: 9
        tutorials: [
            DisplayTutorials { level: 2; main: pictureTutorial },
            DisplayTutorials { level: 4; main: keysTutorial },
            DisplayTutorials { level: 8; main: ringsTutorial }
        ]
        invite: [
            DisplayTutorials { name: "InviteFriends"; level: 20; main: invitation }
        ]
    }

    // Draws nothing: it tells the driver that the menu takes no orders yet.
    Item {
        objectName: "menu.busy"
        anchors.fill: parent
        visible: root.isMenuOpen
    }
    IntroWindow {
        id: pictureTutorial

        objectName: "tutorial.picture"
        title: "عتیقهٔ هر فصل"
        picture: "art/rewards/puzzle_piece"
        text: "با حل هر مرحله یک تکه از تصویر عتیقه پیدا می‌شود. تصویر را کامل کن تا <b>جایزه</b> بگیری و قصه‌اش را بخوانی."
    }
    IntroWindow {
        id: keysTutorial

        objectName: "tutorial.keys"
        title: "کلید و صندوقچه"
        picture: "art/rewards/chest_2"
        text: "هر مرحله یک <b>کلید</b> هم به تو می‌دهد. نوار کلیدها که پر شد، صندوقچه را باز کن!"
    }
    RingsTutorial {
        id: ringsTutorial

        onCompletedDialogs: sequenceId => root.dialogsCompleted(sequenceId)
    }
    IntroWindow {
        id: calendarIntro

        objectName: "intro.calendar"
        title: "بازی روزانه باز شد!"
        picture: "art/menu/calendar"
        text: "هر روز یک جدول تازه در تقویم منتظر توست. حلش کن و به صندوقچه‌های ماه برس!"
        action: "عالیه"
    }
    IntroWindow {
        id: guessIntro

        objectName: "intro.guess"
        title: "بازی چالش باز شد!"
        picture: "art/menu/word_guess"
        text: "هر روز یک کلمهٔ پنهان و شش فرصت برای حدس زدن. رنگ خانه‌ها راه را نشانت می‌دهد."
        action: "عالیه"
    }
    IntroWindow {
        id: piggyIntro

        objectName: "intro.piggy"
        title: "قلک سکه"
        picture: "art/rewards/piggy"
        text: "با حل هر مرحله چند سکه در قلک می‌افتد. پر که شد، می‌توانی آن را بخری و بشکنی و همه را یک‌جا برداری."
    }
    IntroWindow {
        id: ratePrompt

        objectName: "rate"
        title: "نظرت چیه؟"
        picture: "art/menu/rate"
        text: "اگر از ولمورینتا لذت می‌بری، با یک امتیاز خوب چراغ عتیقه‌فروشی را روشن نگه دار."
        action: "امتیاز می‌دهم"
        actionIcon: "art/icons/star"
        actionCloses: false
        onAccepted: rate.Rate()
    }
    IntroWindow {
        id: invitation

        objectName: "invite"
        title: "با دوستان"
        picture: "art/rewards/gift_2"
        text: "جدول با هم‌فکری شیرین‌تر است. دوستانت را هم به عتیقه‌فروشی دعوت کن!"
        action: "دعوت"
        actionIcon: "art/icons/friends"
        onAccepted: root.Invite()
    }
}
