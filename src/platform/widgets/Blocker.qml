import QtQuick

// Keeps the pointer from whatever lies beneath.
MouseArea {
    // Tells it from a control.
    readonly property bool blocks: true

    anchors.fill: parent
    hoverEnabled: true
    preventStealing: true
    onWheel: wheel => wheel.accepted = true
}
