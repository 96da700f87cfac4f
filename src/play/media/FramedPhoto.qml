import QtQuick
import Velmorinta.Platform
import Velmorinta.Play

// The clue's picture in a wooden frame; a sign stands in its place while it is missing.
Rectangle {
    id: root

    required property PhotoContent photo
    property alias pictureName: picture.objectName

    radius: 14
    color: Theme.parchmentDark
    border { color: Theme.wood; width: 8 }

    Picture {
        id: sign

        anchors.centerIn: parent
        width: root.height * 0.45
        height: width
        visible: !picture.visible
        opacity: 0.6
        source: root.photo.isLoading ? "art/icons/download" : "art/icons/photo"

        SequentialAnimation on scale {
            running: root.photo.isLoading && sign.visible
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { to: 0.8; duration: 400; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 400; easing.type: Easing.InOutSine }
        }
    }
    Picture {
        id: picture

        anchors { fill: parent; margins: root.border.width }
        visible: source !== ""
        source: root.photo.picture
        fill: Picture.Cover
    }
}
