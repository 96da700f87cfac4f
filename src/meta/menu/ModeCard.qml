import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// One of the first page's large doors, to a daily mode or to the antiques.
AnimationButtonView {
    id: root

    property string icon
    property string text
    property color tone: Theme.turquoise
    // The level that opens it, while the player has yet to get there.
    property int lockedUntil: 0
    property bool alert: false

    implicitWidth: 400
    implicitHeight: 410

    Glaze {
        anchors.fill: parent
        tone: Theme.brass
        radius: 64
        depth: 12
    }
    Glaze {
        anchors { fill: parent; margins: 18; bottomMargin: 28 }
        tone: root.tone
        radius: 48
        depth: 0
        rim: 4
    }
    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 }
        width: 246
        height: 246
        source: root.icon
        tint: root.lockedUntil > 0 ? Qt.alpha(Theme.night, 0.4) : "transparent"
    }
    Label {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 40 }
        height: 90
        text: root.text
        bold: true
        color: Theme.cream
        outline: Qt.darker(root.tone, 2.3)
    }
    CaptionPlate {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 6 }
        width: 250
        height: 76
        visible: root.lockedUntil > 0
        text: (Display.rightToLeft ? "مرحله " : "Level ") + root.lockedUntil
    }
    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
        width: 124
        height: 124
        visible: root.lockedUntil > 0
        source: "art/icons/lock"
    }
    AlertDot {
        anchors { right: parent.right; top: parent.top; margins: -14 }
        width: 88
        visible: root.alert
    }
}
