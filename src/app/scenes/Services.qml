import QtQuick
import Velmorinta.Platform
import Velmorinta.Core
import Velmorinta.Meta

// What comes up with the first menu or level and then stays, in the order in which it must be created.
Scene {
    AnalyticsInit {}
    ServerEvents {}
    CloudManager {}
    PushInit {}
    GameSettingsView {}
}
