import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

ClosableWindow {
    id: root

    signal purchaseReported

    objectName: "support"

    SettingConnect { id: support }
    Panel {
        anchors.centerIn: parent
        height: column.height + topPadding + padding
        title: "پشتیبانی"
        closeName: "support.close"
        onCloseClicked: root.close()

        Column {
            id: column

            width: parent.width
            spacing: 40

            Label {
                width: parent.width
                wrap: true
                text: "پرسش، پیشنهاد یا مشکلی داری؟\nبرای ما بنویس."
            }
            Button {
                objectName: "support.contact"
                width: parent.width
                icon: "art/icons/mail"
                text: "تماس با ما"
                onClicked: support.ContactUs()
            }
            Button {
                objectName: "support.purchase"
                width: parent.width
                tone: Theme.turquoise
                icon: "art/icons/shop"
                text: "پیگیری خرید"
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
