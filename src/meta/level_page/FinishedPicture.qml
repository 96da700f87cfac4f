import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Play
import Velmorinta.Meta

// The whole picture of a chapter, with its name and the button to its reward.
FadeGroup {
    id: root

    required property PuzzleSystem puzzle

    shade: Theme.night
    onVisibleChanged: if (visible) unveiling.restart()

    Connections {
        target: root.puzzle

        function onCompletedEventChanged() {
            if (root.puzzle.completedEvent)
                Panels.Open(root)
            else
                Panels.Close(root)
        }
    }
    ScreenBackground { source: "art/backgrounds/reward_blue" }
    Picture {
        id: rays

        anchors.centerIn: frame
        width: 1900
        height: width
        source: "art/ornaments/rays"
    }
    Ribbon {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: frame.top; bottomMargin: 30 }
        text: "عتیقه کامل شد!"
    }
    PictureFrame {
        id: frame

        anchors { centerIn: parent; verticalCenterOffset: -140 }
        width: 1080

        Picture { anchors.fill: parent; source: root.puzzle.picture }
    }
    TitlePlate {
        id: plate

        anchors { horizontalCenter: parent.horizontalCenter; top: frame.bottom; topMargin: 50 }
        text: root.puzzle.puzzleName
        textName: "picture.name"
    }
    Button {
        objectName: "picture.reward"
        anchors { horizontalCenter: parent.horizontalCenter; top: plate.bottom; topMargin: 110 }
        width: 780
        height: 210
        icon: "art/rewards/chest_4"
        text: "دریافت جایزه"
        textSize: Theme.textTitle
        onClicked: root.puzzle.CollectRewardPuzzle()
    }
    Burst { id: burst; anchors.centerIn: frame; width: 1700; sparkles: 16; duration: 1100 }
    ParallelAnimation {
        id: unveiling

        ScriptAction { script: { burst.play(); Sounds.Play("VICTORY_LEVEL") } }
        NumberAnimation { target: frame; property: "scale"; from: 0.7; to: 1; duration: 600; easing.type: Easing.OutBack }
        NumberAnimation { target: rays; property: "rotation"; from: -70; to: 0; duration: 2400; easing.type: Easing.OutCubic }
    }
}
