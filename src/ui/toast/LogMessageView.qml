import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

LogMessage {
    id: root

    anchors.fill: parent
    visible: false
    logs: Animator {
        Clip {
            name: "MessagePrint"

            NumberAnimation { target: plate; property: "scale"; from: 0.7; to: 1; duration: 320; easing.type: Easing.OutBack }
            NumberAnimation { target: plate; property: "opacity"; from: 0; to: 1; duration: 140 }
        }
        Clip {
            name: "MessagePrintInvert"

            NumberAnimation { target: plate; property: "scale"; to: 0.85; duration: 400; easing.type: Easing.InQuad }
            NumberAnimation { target: plate; property: "opacity"; to: 0; duration: 400; easing.type: Easing.InQuad }
        }
    }

    Glaze {
        id: plate

        anchors.horizontalCenter: parent.horizontalCenter
        y: Display.safeTop + Math.max(260, root.height / 10.5) - root.rise
        width: label.width + 140
        height: label.height + 76
        visible: root.isShown
        tone: Theme.brass
        radius: 72
        depth: 4

        Rectangle {
            anchors { fill: parent; margins: 14; bottomMargin: 17 }
            radius: 58
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.woodDark }
                GradientStop { position: 1; color: Theme.night }
            }
        }
        Label {
            id: oneLine

            visible: false
            text: root.text
            bold: true
        }
        Label {
            id: label

            objectName: "toast.text"
            anchors { centerIn: parent; verticalCenterOffset: -3 }
            width: Math.max(360, Math.min(1180, oneLine.implicitWidth + 8))
            text: root.text
            wrap: true
            bold: true
            color: Theme.cream
        }
    }
}
