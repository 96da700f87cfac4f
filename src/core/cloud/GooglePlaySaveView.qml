import QtQuick
import Velmorinta.Platform
import Velmorinta.Core

// The snapshot's debug box.
GooglePlaySave {
    id: root

    Column {
        y: 10
        visible: root.showLogs

        Button {
            objectName: "snapshot.clear"
            text: "CLEAR"
            onClicked: root.logs = ""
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
