import QtQuick
import Velmorinta.Platform
import Velmorinta.Core
import Velmorinta.Ui
import Velmorinta.Meta
import Velmorinta.Shop

// What comes up with the first menu or level and then stays, in the order in which it must be created.
Scene {
    AnalyticsInit {}
    PaymentIABEventListener {}
    PaymentsManager {}
    GameAdsView { z: 95 }
    ServerEvents {}
    CloudManager {}
    PushInit {}
    NotificationCall {}
    GameShare {}
    GameSettingsView { id: settings }
    NativeBannersView { parent: settings.setting }
    GameSocialView {}
    PiggyBankView { z: 62 }
    GameOfferManagerView { z: 63 }
}
