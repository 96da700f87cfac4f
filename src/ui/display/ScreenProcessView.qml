import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

ScreenProcess {
    id: root

    // The diagnostic overlay; its sizes are in pixels.
    property bool displayUI: false
    property bool displayFPS: false
    property int alignment: Label.Centre
    property int fontSize: 20
    property color uiColor: "white"
    readonly property real pixel: 1 / Display.pixelsPerUnit

    anchors.fill: parent

    Label {
        width: root.width
        visible: root.displayUI
        text: "Screen: " + Math.round(root.height / root.pixel) + "x" + Math.round(root.width / root.pixel)
        size: rate.size
        align: root.alignment
        color: root.uiColor
        latinDigits: true
    }
    ShowFPSView {
        id: rate

        visible: root.displayFPS
        lineY: root.displayUI ? (root.fontSize + 30) * root.pixel : 0
        size: Math.max(1, (root.fontSize - 20) * root.pixel + root.height / 50)
        align: root.alignment
        color: root.uiColor
    }
}
