import QtQuick
import Velmorinta.Platform

// A band of what stands still on a level, from `from` to `to` down its parent, drawn once into a texture and drawn
// again only when something in it changes, so that a frame in which only a glow pulses shades one picture in place
// of every item beneath it. What it holds is laid out on the whole parent, which must start at a whole device
// pixel; the band starts and ends at whole device pixels too, and its texture has one pixel for each of them, so
// that it neither blurs nor shifts what it holds where the canvas is not a whole number of pixels.
Item {
    id: root

    default property alias content: body.data
    property real from: 0
    property real to: parent.height
    // An edge inside the parent goes up to a whole pixel, so that what starts below it lies wholly in the band.
    readonly property int firstRow: Math.floor(from * Display.pixelsPerUnit + 0.001)
    readonly property int lastRow: to < parent.height ? Math.floor(to * Display.pixelsPerUnit + 0.001)
                                                          : Math.ceil(to * Display.pixelsPerUnit - 0.001)
    readonly property int columns: Math.ceil(parent.width * Display.pixelsPerUnit - 0.001)

    y: firstRow / Display.pixelsPerUnit
    width: columns / Display.pixelsPerUnit
    height: (lastRow - firstRow) / Display.pixelsPerUnit
    // The software renderer draws again only what changed, and draws into a texture with edges and gradients of
    // its own.
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.smooth: false
    // A size of whole numbers, which QML can only write as one of reals.
    layer.textureSize: Qt.size(columns, lastRow - firstRow) // qmllint disable type

    Item {
        id: body

        // A 256th of a pixel down in the texture, which is drawn upside down: an edge on the centre of a pixel row
        // then falls on the same side of it as it would on the screen.
        y: -root.y + (root.layer.enabled ? 1 / 256 / Display.pixelsPerUnit : 0)
        width: root.parent.width
        height: root.parent.height
    }
}
