import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

// Says whether the save is linked to an address, and offers to link it when it is not.
AnimationButtonView {
    id: root

    required property CloudScript cloud

    objectName: "menu.cloud"
    implicitWidth: 640
    implicitHeight: 128
    visible: cloud.status !== ""
    enabled: !cloud.linked
    onClicked: cloud.OnCloudCall()

    Glaze {
        anchors.fill: parent
        tone: root.cloud.linked ? Theme.turquoiseDark : Theme.sky
        radius: height / 2
        depth: root.cloud.linked ? 0 : 10
    }
    Picture {
        id: picture

        anchors { right: parent.right; rightMargin: 44; verticalCenter: label.verticalCenter }
        width: 84
        height: 84
        source: root.cloud.linked ? "art/icons/check" : "art/icons/cloud"
    }
    Label {
        id: label

        objectName: "menu.cloud.text"
        anchors { fill: parent; leftMargin: 48; rightMargin: picture.width + 60; bottomMargin: 10 }
        text: root.cloud.status
        size: Theme.textSmall
        bold: true
        color: Theme.cream
        outline: Theme.night
    }
}
