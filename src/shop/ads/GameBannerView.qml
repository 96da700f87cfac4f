import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Shop

GameBanner {
    id: root

    anchors.fill: parent
    panel: window

    ClosableWindow {
        id: window

        objectName: "banner"

        Panel {
            anchors.centerIn: parent
            height: picture.height + topPadding + padding + 60
            title: "بازی تازهٔ ما"
            closeName: root.canClose ? "banner.close" : ""
            onCloseClicked: root.Close()

            AnimationButtonView {
                id: picture

                objectName: "banner.picture"
                width: parent.width
                height: width
                pushRange: 0.98
                onClicked: root.Open()

                Inset { anchors.fill: parent; radius: 12; border { color: Theme.brass; width: 8 } }
                Picture {
                    anchors { fill: parent; margins: 8 }
                    source: root.banner
                    opacity: source === "" ? 0 : 1

                    Behavior on opacity { NumberAnimation { duration: Theme.smooth } }
                }
            }
            Button {
                objectName: "banner.action"
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: picture.bottom }
                width: 760
                visible: root.buttonText !== ""
                text: root.buttonText
                onClicked: root.Open()
            }
        }
    }
}
