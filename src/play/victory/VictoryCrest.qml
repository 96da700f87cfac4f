pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Play
import Velmorinta.Ui

// What rises behind the top of a victory panel: rays, the cheering shopkeepers and the stars.
Item {
    id: root

    property bool hasStars: true

    height: 620
    onVisibleChanged: visible ? entrance.restart() : entrance.stop()

    Picture {
        id: rays

        anchors { centerIn: parent; verticalCenterOffset: 80 }
        width: 1500
        height: 1500
        source: "art/ornaments/rays"
    }
    Item {
        id: people

        width: root.width
        height: root.height

        Picture { x: -40; y: 90; width: 440; height: 605; source: "art/characters/kaveh_2" }
        Picture { x: root.width - 400; y: 90; width: 440; height: 605; source: "art/characters/mahtab_2" }
    }
    Repeater {
        model: [{side: -1, size: 190, top: 300}, {side: 1, size: 190, top: 300}, {side: 0, size: 400, top: 60}]

        PopIn {
            id: star

            required property int index
            required property var modelData

            x: (root.width - width) / 2 + modelData.side * 200
            y: modelData.top
            width: modelData.size
            height: width
            visible: root.hasStars
            rotation: modelData.side * 18
            delay: 150 + index * 170
            onArrived: {
                burst.play()
                Sounds.Play("STAR_LAND")
            }

            Burst { id: burst; anchors.centerIn: parent; width: star.width * 2 }
            Picture { anchors.fill: parent; source: "art/rewards/star" }
        }
    }
    ParallelAnimation {
        id: entrance

        NumberAnimation { target: rays; property: "rotation"; from: -70; to: 0; duration: 3800; easing.type: Easing.OutCubic }
        NumberAnimation { target: people; property: "y"; from: 520; to: 0; duration: 520; easing.type: Easing.OutCubic }
    }
}
