import QtQuick
import Velmorinta.Platform

// A vertical list, dragged or wheeled; set `contentHeight`.
Flickable {
    id: root

    contentWidth: width
    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
    flickDeceleration: 4000
    maximumFlickVelocity: 7000

    WheelHandler {
        onWheel: event => {
            const end = Math.max(0, root.contentHeight - root.height)
            root.contentY = Math.max(0, Math.min(end, root.contentY - 2 * event.angleDelta.y))
        }
    }
    Rectangle {
        parent: root
        x: Display.rightToLeft ? 0 : root.width - width
        y: root.visibleArea.yPosition * root.height
        width: 10
        height: root.visibleArea.heightRatio * root.height
        radius: 5
        visible: root.visibleArea.heightRatio < 1
        color: Theme.brassDark
        opacity: 0.6
    }
}
