import QtQuick
import Velmorinta.Platform
import Velmorinta.Core

// What comes up with the first menu and then stays, in the order in which it must be created.
Scene {
    AnalyticsInit {}
    ServerEvents {}
    CloudManager {}
    PushInit {}
}
