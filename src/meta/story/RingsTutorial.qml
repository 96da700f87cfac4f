import QtQuick
import Velmorinta.Meta

// The grandfather hands over the rings that an old friend left with him.
DialogManagerView {
    id: root

    // That of the newest antique's tale.
    property string storyTitle

    objectName: "tutorial.rings"
    sequenceId: 1

    TextDialog {
        sequence: root
        speaker: "مهتاب"
        pose: "art/characters/mahtab_3"
        atRight: true
        text: "<b>" + root.storyTitle + "</b> کاغذش را که باز کردم، یک کیسهٔ کوچک از لایش افتاد. این دیگر چیست؟"
    }
    TextDialog {
        sequence: root
        speaker: "استاد نصیر"
        pose: "art/characters/nasir_2"
        text: "امانتی عمو زیرزوست، رفیق قدیمی‌ام که سال‌ها در همین بازار انگشتر می‌ساخت. گفته بود بدهمش به اولین کسی که صندوقی را باز کند."
    }
    TextDialog {
        sequence: root
        speaker: "استاد نصیر"
        pose: "art/characters/nasir_1"
        exhibit: "art/currency/ring"
        text: "هر <b>انگشتر</b> حرف اول یک ردیف را نشانت می‌دهد و در باقی خانه‌هایش سکه می‌گذارد."
        action: "می‌گیرم"
    }
}
