import QtQuick
import Velmorinta.Platform
import Velmorinta.Meta

Scene {
    Backdrop { source: "art/backgrounds/shop" }
    TermsOfServiceView {}
}
