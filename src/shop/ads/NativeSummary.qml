import QtQuick
import Velmorinta.Platform
import Velmorinta.Shop

// A native ad's icon and words, marked as an ad.
Item {
    id: root

    required property NativeBanners ad
    property alias wrap: description.wrap

    LayoutMirroring.enabled: Display.rightToLeft
    LayoutMirroring.childrenInherit: true

    Picture {
        id: icon

        anchors.left: parent.left
        width: root.height
        height: root.height
        source: root.ad.icon
    }
    Label {
        id: title

        objectName: "ad.title"
        anchors { left: icon.right; right: mark.left; leftMargin: Theme.gap; rightMargin: 16 }
        height: 80
        text: root.ad.title
        align: Label.Start
        size: 54
        bold: true
        plain: true
    }
    Label {
        id: description

        objectName: "ad.description"
        anchors { left: title.left; right: parent.right; top: title.bottom; bottom: parent.bottom }
        text: root.ad.description
        align: Label.Start
        size: wrap ? Theme.textSmall : Theme.textTiny
        color: Theme.inkSoft
        plain: true
    }
    Rectangle {
        id: mark

        anchors.right: parent.right
        width: 130
        height: 60
        radius: 18
        color: Theme.lapis

        Label {
            anchors { fill: parent; margins: 4 }
            text: Display.rightToLeft ? "تبلیغ" : "Ad"
            size: 34
            color: Theme.cream
        }
    }
}
