import QtQuick
import Velmorinta.Ui
import Velmorinta.Meta

// The top bar's coin counter, whose coin leads to the shop and whose plus to the coin packs.
CoinPackView {
    id: root

    required property MenuBar bar
    required property GameLaunch launch

    normalMenu: true
    hasOffer: true
    canAdd: bar.canShop
    onAddClicked: byIcon => {
        root.bar.ShopEvent(byIcon)
        if (byIcon)
            root.launch.OpenShop()
        else
            root.bar.Shop()
    }
}
