import QtQuick
import Velmorinta.Platform

// What stays above every scene from the first one on.
Scene {
    z: 100

    SimulatedSheetView { z: 1000 }
}
