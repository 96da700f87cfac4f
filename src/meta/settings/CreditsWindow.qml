import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

ClosableWindow {
    id: root

    signal closeClicked

    objectName: "credits"

    GameCreators { id: build }
    ObjectLocalization { localization: "credits"; localObjects: [LocalObject { textUI: makers }] }
    Panel {
        anchors.centerIn: parent
        height: column.height + topPadding + padding + 16
        title: Display.rightToLeft ? "سازندگان" : "Credits"
        closeName: "credits.close"
        onCloseClicked: root.closeClicked()

        Column {
            id: column

            width: parent.width
            spacing: Theme.gap

            GameTitle { anchors.horizontalCenter: parent.horizontalCenter }
            Label {
                id: makers

                width: parent.width
                wrap: true
            }
            Picture {
                width: parent.width
                height: 80
                source: "art/ornaments/divider"
            }
            Label {
                objectName: "credits.version"
                width: parent.width
                text: build.version
                size: Theme.textSmall
                color: Theme.inkSoft
            }
            Label {
                objectName: "credits.email"
                width: parent.width
                text: build.email
                latinDigits: true
                size: Theme.textSmall
                color: Theme.turquoiseDark
            }
        }
    }
}
