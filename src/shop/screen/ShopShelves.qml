import QtQuick
import Velmorinta.Platform
import Velmorinta.Shop

// What the shop always sells, in the order shown.
Column {
    id: root

    readonly property real third: (width - 2 * spacing) / 3
    readonly property real half: (width - spacing) / 2

    spacing: Theme.gap

    BundleTileView {
        procuctIdDefault: 12
        art: "art/rewards/offer_2"
        tone: Theme.pomegranate
        limitSupport: true
        packageBestValue: "فقط یک بار"
    }
    BundleTileView { procuctIdDefault: 1; art: "art/rewards/chest_1_open" }
    BundleTileView { procuctIdDefault: 2; art: "art/rewards/chest_2_open"; packageBestValue: "محبوب‌ترین" }
    BundleTileView {
        procuctIdDefault: 3
        art: "art/rewards/chest_3_open"
        tone: Theme.lapis
        packageGift: "25 راهنما"
        packageExtraContent: "هدیه"
    }
    BundleTileView {
        procuctIdDefault: 4
        art: "art/rewards/chest_4_open"
        tone: Theme.lapis
        packageGift: "45 راهنما"
        packageExtraContent: "هدیه"
    }
    BundleTileView {
        procuctIdDefault: 5
        art: "art/rewards/chest_5_open"
        tone: Theme.brassDark
        packageBestValue: "به‌صرفه‌ترین"
        packageGift: "80 راهنما"
        packageExtraContent: "هدیه"
    }

    ShopHeading { text: "سکه" }
    Grid {
        columns: 3
        spacing: root.spacing

        PackTileView { procuctIdDefault: 16; width: root.third; art: "art/currency/coins_1" }
        PackTileView { procuctIdDefault: 17; width: root.third; art: "art/currency/coins_2" }
        PackTileView { procuctIdDefault: 18; width: root.third; art: "art/currency/coins_3" }
        PackTileView { procuctIdDefault: 19; width: root.third; art: "art/currency/coins_4" }
        PackTileView { procuctIdDefault: 20; width: root.third; art: "art/currency/coins_5" }
        PackTileView {
            procuctIdDefault: 21
            width: root.third
            art: "art/currency/coins_6"
            packageBestValue: "به‌صرفه‌ترین"
        }
    }

    ShopHeading { text: "انگشتر" }
    Row {
        spacing: root.spacing

        PackTileView { procuctIdDefault: 10; width: root.half; art: "art/currency/rings_1"; tone: Theme.turquoise }
        PackTileView { procuctIdDefault: 11; width: root.half; art: "art/currency/rings_3"; tone: Theme.turquoise }
    }
}
