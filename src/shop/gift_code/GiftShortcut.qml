import QtQuick
import Velmorinta.Platform
import Velmorinta.Meta
import Velmorinta.Shop

MenuShortcut {
    id: root

    required property GiftScript gifts

    icon: "art/rewards/gift_1"
    text: Display.rightToLeft ? "کد هدیه" : "Gift code"
    tone: Theme.turquoise
    onClicked: root.gifts.OnGift()
}
