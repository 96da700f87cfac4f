pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

// A sheet of parchment in a frame of wood and brass. What it holds goes inside the frame, below the title.
Item {
    id: root

    default property alias content: inside.data
    property string title
    property string titleName
    // The name of the close button; without one the panel has none.
    property string closeName
    property real padding: 76
    readonly property real topPadding: title === "" ? padding : 136

    signal closeClicked

    implicitWidth: Theme.panelWidth
    implicitHeight: 1200

    data: [
        Blocker {},
        Rectangle {
            anchors { fill: parent; topMargin: 20; bottomMargin: -20 }
            radius: 72
            color: Theme.shadow
        },
        Glaze {
            anchors.fill: parent
            tone: Theme.wood
            radius: 72
            depth: 8
        },
        Rectangle {
            id: sheet

            anchors { fill: parent; margins: 28; bottomMargin: 34 }
            radius: 48
            color: Theme.brass

            Rectangle {
                anchors { fill: parent; margins: 8 }
                radius: 41
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.parchmentLight }
                    GradientStop { position: 1; color: Theme.parchment }
                }
            }
            Repeater {
                model: 4

                Picture {
                    required property int index

                    x: index === 1 || index === 2 ? sheet.width - width - 14 : 14
                    y: index >= 2 ? sheet.height - height - 14 : 14
                    width: 104
                    height: 104
                    rotation: index * 90
                    opacity: 0.55
                    source: "art/ornaments/corner"
                }
            }
        },
        Item {
            id: inside

            anchors { fill: parent; margins: root.padding; topMargin: root.topPadding }
        },
        TitlePlate {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 16 }
            width: Math.min(root.width - 340, 900)
            visible: root.title !== ""
            text: root.title
            textName: root.titleName
        },
        IconButton {
            objectName: root.closeName
            x: root.width - width + 16
            y: -36
            width: 132
            visible: root.closeName !== ""
            icon: "art/icons/close"
            tone: Theme.pomegranate
            onClicked: root.closeClicked()
        }
    ]
}
