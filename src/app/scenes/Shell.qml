import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// What stays above every scene from the first one on.
Scene {
    z: 100

    GameSound {
        menuMusic: "sound/MUSIC_MENU"
        levelMusic: "sound/MUSIC_LEVEL"
        maxVolume: 0.6
        sourceCount: 12
    }
    MessageManagerView {}
    SimulatedSheetView { z: 1000 }
    ScreenProcessView { z: 900; fixedTargetFrameRate: false; sleepTimeoutNeverSleep: true }
    ScreenSafeArea {}
    CustomScrollRectDrag {}
}
