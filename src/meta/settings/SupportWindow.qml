import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

ClosableWindow {
    id: root

    signal purchaseReported

    objectName: "support"

    SettingConnect { id: support }
    ObjectLocalization { localization: "support"; localObjects: [LocalObject { textUI: prompt }] }
    Panel {
        anchors.centerIn: parent
        height: column.height + topPadding + padding
        title: Display.rightToLeft ? "پشتیبانی" : "Support"
        closeName: "support.close"
        onCloseClicked: root.close()

        Column {
            id: column

            width: parent.width
            spacing: 40

            Label {
                id: prompt

                width: parent.width
                wrap: true
            }
            Button {
                objectName: "support.contact"
                width: parent.width
                icon: "art/icons/mail"
                text: Display.rightToLeft ? "تماس با ما" : "Contact us"
                onClicked: support.ContactUs()
            }
            Button {
                objectName: "support.purchase"
                width: parent.width
                tone: Theme.turquoise
                icon: "art/icons/shop"
                text: Display.rightToLeft ? "پیگیری خرید" : "Report a purchase"
                onClicked: root.purchaseReported()
            }
            Label {
                width: parent.width
                text: support.version
                size: Theme.textTiny
                color: Theme.inkSoft
            }
        }
    }
}
