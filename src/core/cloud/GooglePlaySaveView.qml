import QtQuick
import Velmorinta.Platform
import Velmorinta.Core

// The snapshot's debug box.
GooglePlaySave {
    id: root

    Column {
        y: 10
        visible: root.showLogs

        MouseArea {
            objectName: "snapshot.clear"
            width: 520
            height: Theme.buttonHeight
            onClicked: root.logs = ""

            Label {
                anchors.fill: parent
                text: "CLEAR"
                bold: true
            }
        }

        Inset {
            width: 900
            height: 600

            Label {
                objectName: "snapshot.logs"
                anchors.fill: parent
                text: root.logs
            }
        }
    }
}
