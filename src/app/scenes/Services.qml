import QtQuick
import Velmorinta.Platform

// What comes up with the first menu and then stays, in the order in which it must be created.
Scene {
}
