import QtQuick
import Velmorinta.Meta

// The rings fall out of the samovar's tale, the only one open at level 8, where the menu shows this.
DialogManagerView {
    id: root

    objectName: "tutorial.rings"
    sequenceId: 1

    TextDialog {
        sequence: root
        speaker: "مهتاب"
        pose: "art/characters/mahtab_3"
        atRight: true
        text: "قصهٔ سماور را که باز کردم، یک کیسهٔ کوچک از لایش افتاد. این دیگر چیست؟"
    }
    TextDialog {
        sequence: root
        speaker: "استاد نصیر"
        pose: "art/characters/nasir_2"
        text: "این کیسه را می‌شناسم؛ کار عمو زیرزوست، رفیق قدیمی‌ام که سال‌ها در همین بازار انگشتر می‌ساخت. لابد زوویر از او خریده."
    }
    TextDialog {
        sequence: root
        speaker: "استاد نصیر"
        pose: "art/characters/nasir_1"
        exhibit: "art/currency/ring"
        text: "حالا این امانت دست توست. هر <b>انگشتر</b> حرف اول یک ردیف را نشانت می‌دهد و در باقی خانه‌هایش سکه می‌گذارد."
        action: "می‌گیرم"
    }
}
