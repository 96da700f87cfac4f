import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

Scene {
    ScreenBackground { source: "art/backgrounds/shop" }
    TermsOfServiceView {}
}
