import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// Presents one thing to the player: a picture, a few words and a button. Its controls are named after it.
ClosableWindow {
    id: root

    property string title
    property string picture
    property string text
    property string action: "فهمیدم"
    property string actionIcon
    // Off for an action that closes the window in its own time.
    property bool actionCloses: true

    signal accepted

    Panel {
        anchors.centerIn: parent
        height: column.height + topPadding + padding + 16
        title: root.title
        closeName: root.objectName + ".close"
        onCloseClicked: root.close()

        Column {
            id: column

            width: parent.width
            spacing: 56

            Item {
                width: parent.width
                height: 530

                Picture {
                    anchors.centerIn: parent
                    width: 680
                    height: 680
                    source: "art/ornaments/rays"
                }
                Picture {
                    anchors { fill: parent; margins: 40 }
                    source: root.picture
                }
            }
            Label {
                objectName: root.objectName + ".text"
                x: 24
                width: parent.width - 2 * x
                wrap: true
                text: root.text
            }
            Button {
                objectName: root.objectName + ".ok"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 640
                text: root.action
                icon: root.actionIcon
                onClicked: {
                    root.accepted()
                    if (root.actionCloses)
                        root.close()
                }
            }
        }
    }
}
