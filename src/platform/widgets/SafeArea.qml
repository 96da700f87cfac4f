import QtQuick
import Velmorinta.Platform

// Its parent, less what a notch or a system bar takes.
Item {
    anchors { fill: parent; topMargin: Display.safeTop; bottomMargin: Display.safeBottom }
}
