import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

// A character behind a sheet that holds their words. What it holds goes on the sheet's lower edge.
Item {
    id: root

    default property alias controls: edge.data
    property string speaker
    property string pose
    property bool atRight
    property string text
    property string textName
    // A picture of what is being talked about.
    property string exhibit

    anchors.fill: parent
    onVisibleChanged: if (visible) entrance.restart()

    data: [
        Picture {
            id: character

            property real offset: 0

            x: root.atRight ? root.width - width + offset : -offset
            anchors { bottom: sheet.top; bottomMargin: -40 }
            width: 840
            height: 1155
            mirrored: root.atRight
            source: root.pose
        },
        PictureFrame {
            id: frame

            x: root.atRight ? 70 : root.width - width - 70
            anchors { bottom: sheet.top; bottomMargin: 380 }
            width: 560
            rotation: root.atRight ? -4 : 4
            visible: root.exhibit !== ""

            Picture { anchors.fill: parent; source: root.exhibit }
        },
        Panel {
            id: sheet

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 300 + (root.height - 2560) / 3 }
            width: 1360
            height: 660

            Label {
                id: words

                objectName: root.textName
                anchors { fill: parent; margins: 30; bottomMargin: 44 }
                text: root.text
                size: 76
                wrap: true
            }
        },
        TitlePlate {
            anchors { verticalCenter: sheet.top; verticalCenterOffset: 8 }
            x: root.atRight ? root.width - width - 160 : 160
            width: 520
            height: 148
            visible: root.speaker !== ""
            tone: root.atRight ? Theme.turquoise : Theme.lapis
            text: root.speaker
        },
        Item {
            id: edge

            anchors { left: sheet.left; right: sheet.right; verticalCenter: sheet.bottom; margins: 110 }
            height: Theme.buttonHeight
        },
        ParallelAnimation {
            id: entrance

            NumberAnimation { target: character; property: "offset"; from: 70; to: 0; duration: 320; easing.type: Easing.OutBack }
            NumberAnimation { target: words; property: "opacity"; from: 0; to: 1; duration: 320 }
            NumberAnimation { target: frame; property: "scale"; from: 0.3; to: 1; duration: 460; easing.type: Easing.OutBack }
        }
    ]
}
