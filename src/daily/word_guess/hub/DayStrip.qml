import QtQuick
import Velmorinta.Platform

// The sunken band in which the days slide, the first of them at the right.
Inset {
    id: root

    // From 0 at the first day to 1 at the last.
    property real position
    readonly property alias days: days

    signal grabbed

    function follow() {
        view.contentX = Math.max(0, view.contentWidth - view.width) * (1 - root.position)
    }

    implicitHeight: 380
    onPositionChanged: follow()
    onVisibleChanged: follow()

    Flickable {
        id: view

        objectName: "guess.strip"
        anchors { fill: parent; margins: 4 }
        clip: true
        contentWidth: days.width + 2 * days.x
        flickableDirection: Flickable.HorizontalFlick
        flickDeceleration: 4000
        maximumFlickVelocity: 7000
        onContentWidthChanged: root.follow()
        onWidthChanged: root.follow()
        onDragStarted: root.grabbed()

        Row {
            id: days

            x: 12
            anchors.verticalCenter: parent.verticalCenter
            layoutDirection: Qt.RightToLeft
        }
    }
}
