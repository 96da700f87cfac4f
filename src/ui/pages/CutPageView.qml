import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// Two tiled doors that meet under the shop's emblem.
CutPage {
    id: root

    // From 0, wide open, to 1.
    property real shut

    objectName: "cover"
    anchors.fill: parent
    visible: false
    cover: Animator {
        Clip {
            name: "PageEnd"

            NumberAnimation { target: root; property: "shut"; to: 1; duration: 620; easing.type: Easing.InOutCubic }
            SequentialAnimation {
                PauseAnimation { duration: 500 }
                NumberAnimation { target: emblem; property: "scale"; to: 1; duration: 380; easing.type: Easing.OutBack }
            }
        }
        Clip {
            name: "PageStart"

            NumberAnimation { target: emblem; property: "scale"; from: 1; to: 0; duration: 300; easing.type: Easing.InBack }
            SequentialAnimation {
                PropertyAction { target: root; property: "shut"; value: 1 }
                PauseAnimation { duration: 200 }
                NumberAnimation { target: root; property: "shut"; from: 1; to: 0; duration: 740; easing.type: Easing.InOutCubic }
            }
        }
    }

    Blocker {}
    CoverDoor {
        x: (root.shut - 1) * width
        width: root.width / 2
        height: root.height
    }
    CoverDoor {
        x: root.width - root.shut * width
        width: root.width / 2
        height: root.height
        isRight: true
    }
    Picture {
        id: emblem

        anchors.centerIn: parent
        width: 600
        height: 600
        scale: 0
        source: "art/logo"
    }
}
