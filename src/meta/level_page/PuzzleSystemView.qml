pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

// The picture being collected lies faint in its frame, under its pieces in full colour. The last finished one stands
// whole beside the bar, marked done.
PuzzleSystem {
    id: root

    width: 1120
    height: 1390
    target: token
    effect: landing
    getSound: "sound/PIECE_FLY"
    collectSound: "sound/PIECE_LAND"
    counterSound: "sound/BAR_FILL"
    collect: Component {
        PuzzleCollectView { width: 240 }
    }
    animator: Animator {
        Clip {
            name: "LetterBlock_Confirm"

            NumberAnimation { target: progress; property: "scale"; from: 1.08; to: 1; duration: 360; easing.type: Easing.OutBack }
        }
    }
    onPieceAdded: {
        newest.place = laid.CentreOfPiece(pieces - 1)
        laying.restart()
    }
    onNextPuzzleEvent: turning.restart()

    PictureFrame {
        id: frame

        y: 110
        width: parent.width

        Picture {
            objectName: "level.picture"
            anchors.fill: parent
            source: root.locked ? root.picture : root.piecePicture
            tint: root.locked ? "transparent" : "#EAEFDDB4"
        }
        Jigsaw {
            id: laid

            anchors.fill: parent
            visible: !root.locked
            source: root.piecePicture
            count: root.pieceCount
            end: root.pieces - (newest.visible ? 1 : 0)
            showsGaps: true
        }
    }
    TitlePlate {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 520
        height: 156
        text: "فصل " + root.chapter
        textName: "level.chapter"
    }
    Item {
        id: finished

        objectName: "level.finished"
        x: Display.rightToLeft ? 0 : parent.width - width
        y: frame.y + frame.height + 14
        width: 170
        height: 222
        visible: root.finishedName !== ""

        PictureFrame {
            id: thumbnail

            width: parent.width

            Picture { anchors.fill: parent; source: root.picture }
        }
        Glaze {
            x: Display.rightToLeft ? thumbnail.width - width + 14 : -14
            y: thumbnail.height - height + 14
            width: 76
            height: width
            radius: width / 2
            depth: 5
            tone: Theme.leaf

            Picture { anchors { fill: parent; margins: 16; topMargin: 13; bottomMargin: 19 } source: "art/icons/check" }
        }
        Label {
            anchors { top: thumbnail.bottom; topMargin: 4 }
            width: thumbnail.width
            height: 48
            objectName: "level.finished.name"
            text: root.finishedName
            size: Theme.textSmall
            bold: true
            color: Theme.cream
            outline: Theme.night
        }
    }
    Item {
        id: progress

        // Beside the finished picture the bar makes room for it, and the row still spans the frame.
        x: finished.visible ? (Display.rightToLeft ? finished.width + 30 : 0) : (parent.width - width) / 2
        anchors.bottom: parent.bottom
        width: finished.visible ? parent.width - finished.width - 30 : 900
        height: 130
        visible: !root.locked

        Slider {
            objectName: "level.pieces"
            anchors { fill: parent; margins: 18; rightMargin: 90 }
            value: root.bar
            text: root.number
        }
        Picture {
            id: token

            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 180
            height: width
            source: "art/rewards/puzzle_piece"
        }
        Burst { id: landing; anchors.centerIn: token; width: 420 }
    }
    Picture {
        objectName: "level.locked"
        anchors.fill: progress
        visible: root.locked
        source: "art/ornaments/divider"
    }
    // The newest piece, on its way from the bar to its place.
    Jigsaw {
        id: newest

        property point place
        property real way: 0
        readonly property point home: Qt.point(frame.x + frame.border + place.x, frame.y + frame.border + place.y)

        x: home.x - place.x + (1 - way) * (progress.x + token.x + token.width / 2 - home.x)
        y: home.y - place.y + (1 - way) * (progress.y + progress.height / 2 - home.y)
        width: laid.width
        height: laid.height
        visible: false
        source: root.piecePicture
        count: root.pieceCount
        first: root.pieces - 1
        end: root.pieces
        transform: Scale { id: lift; origin { x: newest.place.x; y: newest.place.y } yScale: xScale }
    }
    Burst {
        id: fitted

        x: newest.home.x - width / 2
        y: newest.home.y - height / 2
        width: 760
        sparkles: 12
        duration: 700
    }
    SequentialAnimation {
        id: laying

        PropertyAction { target: newest; property: "visible"; value: true }
        ParallelAnimation {
            NumberAnimation { target: newest; property: "way"; from: 0; to: 1; duration: 340; easing.type: Easing.OutCubic }
            NumberAnimation { target: lift; property: "xScale"; from: 0.3; to: 1.3; duration: 340; easing.type: Easing.OutQuad }
        }
        NumberAnimation { target: lift; property: "xScale"; to: 1; duration: 120; easing.type: Easing.InQuad }
        PropertyAction { target: newest; property: "visible"; value: false }
        ScriptAction { script: { fitted.play(); Sounds.Play("STAR_LAND") } }
        NumberAnimation { target: frame; property: "scale"; from: 0.975; to: 1; duration: 320; easing { type: Easing.OutBack; overshoot: 4 } }
    }
    // The picture is changed while the frame is small.
    SequentialAnimation {
        id: turning

        NumberAnimation { target: frame; property: "scale"; to: 0; duration: 420; easing.type: Easing.InBack }
        PauseAnimation { duration: 140 }
        NumberAnimation { target: frame; property: "scale"; to: 1; duration: 520; easing.type: Easing.OutBack }
    }
}
