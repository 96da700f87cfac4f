import QtQuick
import Velmorinta.Shop

GameOfferManager {
    anchors.fill: parent
    mainOffer: Component {
        GameOfferView {}
    }
}
