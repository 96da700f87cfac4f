import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

// One day of the daily bonus; `cell` is a DailyBonusReward.
AnimationButtonView {
    id: root

    required property var cell
    property bool claimed: false
    property bool hand: false
    readonly property bool waiting: cell.current && !claimed

    objectName: cell.current ? "bonus.claim" : "bonus.day." + cell.day
    height: 430
    z: cell.current ? 1 : 0
    enabled: waiting

    SequentialAnimation on scale {
        running: root.waiting && root.visible
        loops: 5
        alwaysRunToEnd: true

        NumberAnimation { to: 1.05; duration: 400; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 400; easing.type: Easing.InOutSine }
    }
    Rectangle {
        anchors { fill: parent; margins: -14 }
        radius: 52
        visible: root.waiting
        color: Theme.brassLight
        border { color: Theme.brass; width: 5 }
    }
    Glaze {
        anchors.fill: parent
        radius: 40
        depth: 8
        tone: root.cell.current ? Theme.pomegranate : root.cell.chest !== "" ? Theme.lapis : Theme.wood
    }
    Label {
        anchors { left: parent.left; right: parent.right; margins: 20 }
        y: 8
        height: 84
        text: root.cell.title
        size: Theme.textSmall
        bold: true
        color: Theme.cream
        outline: Theme.night
    }
    Item {
        id: niche

        anchors { fill: parent; margins: 18; topMargin: 96; bottomMargin: 26 }

        Picture {
            anchors.fill: parent
            fill: Picture.Cover
            source: root.cell.back
        }
        Rectangle {
            anchors { fill: parent; margins: -4 }
            radius: 14
            color: "transparent"
            border { color: Theme.brass; width: 7 }
        }
        Picture {
            anchors.fill: parent
            visible: root.cell.current || root.cell.chest !== ""
            source: "art/ornaments/glow"
        }
        Picture {
            anchors { fill: parent; margins: 8 }
            source: root.cell.chest
        }
        PrizeRow {
            anchors.centerIn: parent
            lines: root.cell.rewards
            room: niche.width - 8
            slotWidth: 220
        }
        Glaze {
            anchors.centerIn: parent
            width: 168
            height: width
            radius: width / 2
            depth: 8
            visible: root.cell.success || root.cell.lock
            tone: root.cell.success ? Theme.leaf : Theme.brassDark

            Picture {
                anchors { fill: parent; margins: 34; topMargin: 28; bottomMargin: 40 }
                source: root.cell.success ? "art/icons/check" : "art/icons/lock"
            }
        }
    }
    Picture {
        id: pointer

        objectName: root.cell.current ? "bonus.hand" : ""
        // Off the amounts, which sit in the middle of the cell.
        x: parent.width - 165
        y: parent.height - 100
        width: 184
        height: 230
        rotation: -20
        visible: root.hand && root.cell.current
        source: "art/hand"

        SequentialAnimation on scale {
            running: pointer.visible
            loops: 8

            NumberAnimation { to: 0.85; duration: 300; easing.type: Easing.InQuad }
            NumberAnimation { to: 1; duration: 400; easing.type: Easing.OutBack }
        }
    }
}
