import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// A named switch; a tap anywhere on it asks for the other state.
AnimationButtonView {
    id: root

    property string icon
    property string text
    property bool checked

    implicitHeight: 170
    pushRange: 0.98

    Inset {
        anchors.fill: parent
        LayoutMirroring.enabled: Display.rightToLeft
        LayoutMirroring.childrenInherit: true

        Glaze {
            id: badge

            anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
            width: 120
            height: 120
            radius: 60
            depth: 0
            tone: root.checked ? Theme.turquoise : Theme.stone

            Picture {
                anchors { fill: parent; margins: 24 }
                source: root.icon
            }
        }
        Label {
            anchors { left: badge.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            text: root.text
            bold: true
        }
        Rectangle {
            anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
            width: 220
            height: 104
            radius: height / 2
            color: root.checked ? Theme.leaf : Theme.stone
            border { color: Qt.darker(color, 1.8); width: 6 }

            Glaze {
                x: root.checked === Display.rightToLeft ? -4 : parent.width - width + 4
                y: -8
                width: 120
                height: 120
                radius: 60
                depth: 8
                tone: Theme.brass

                Behavior on x {
                    NumberAnimation { duration: Theme.quick }
                }
            }
        }
    }
}
