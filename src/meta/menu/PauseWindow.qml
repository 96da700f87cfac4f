import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

// The top bar's pop-up menu.
ClosableWindow {
    id: root

    required property MenuBar bar

    objectName: "pause"

    Panel {
        anchors.centerIn: parent
        width: 1040
        height: column.height + topPadding + padding + 16
        title: Display.rightToLeft ? "توقف بازی" : "Paused"
        closeName: "pause.close"
        onCloseClicked: root.bar.OnContinue(root)

        Column {
            id: column

            width: parent.width
            topPadding: 16
            spacing: 40

            Button {
                objectName: "pause.continue"
                width: parent.width
                height: 190
                icon: "art/icons/play"
                text: Display.rightToLeft ? "ادامه" : "Continue"
                onClicked: root.bar.OnContinue(root)
            }
            Button {
                objectName: "pause.settings"
                width: parent.width
                tone: Theme.turquoise
                icon: "art/icons/settings"
                text: Display.rightToLeft ? "تنظیمات" : "Settings"
                onClicked: {
                    root.bar.OnContinue(root)
                    root.bar.OnSettings()
                }
            }
            Button {
                objectName: "pause.home"
                width: parent.width
                tone: Theme.turquoise
                icon: "art/icons/home"
                text: Display.rightToLeft ? "بازگشت به منو" : "Menu"
                onClicked: root.bar.OnHome(root)
            }
        }
    }
}
