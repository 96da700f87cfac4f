import QtQuick
import Velmorinta.Ui
import Velmorinta.Meta

// The top bar's coin counter, which leads to the shop.
CoinPackView {
    id: root

    required property MenuBar bar
    required property GameLaunch launch

    normalMenu: true
    hasOffer: true
    canAdd: bar.canShop
    onAddClicked: byIcon => {
        root.bar.ShopEvent(byIcon)
        root.launch.OpenShop()
    }
}
