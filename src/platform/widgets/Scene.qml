import QtQuick

// The root of a scene, or of what persists above the scenes: it fills the canvas.
Item {
    anchors.fill: parent
}
