import QtQuick
import Velmorinta.Meta
import Velmorinta.Daily

DailyPasswordTutorial {
    id: root

    // Where its windows stand.
    required property Item windows

    firstTutorial: first
    friendsTutorial: friends
    statsTutorial: stats

    IntroWindow {
        id: first

        objectName: "guess.intro.first"
        parent: root.windows
        z: 20
        title: "چالش روزانه"
        picture: "art/menu/word_guess"
        text: "هر روز یک کلمهٔ تازه منتظر توست و شش فرصت داری تا پیدایش کنی. روزها را پشت سر هم ببر تا به جایزه‌ها برسی!"
    }
    IntroWindow {
        id: friends

        objectName: "guess.intro.friends"
        parent: root.windows
        z: 20
        title: "بازی با دوستان"
        picture: "art/menu/friends"
        text: "خودت یک چالش بساز و کدش را برای دوستانت بفرست، یا چالش‌های دیگران را جستجو کن و بازی کن."
    }
    IntroWindow {
        id: stats

        objectName: "guess.intro.stats"
        parent: root.windows
        z: 20
        title: "آمار چالش‌ها"
        picture: "art/rewards/trophy"
        text: "با دکمهٔ آمار ببین چند بار برده‌ای و در حدس چندم به جواب رسیده‌ای، و کارنامه‌ات را به دوستانت نشان بده."
    }
}
