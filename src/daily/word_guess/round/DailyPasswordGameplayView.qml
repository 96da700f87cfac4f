pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Daily

DailyPasswordGameplay {
    id: root

    // The board's tray, at the foot of which the controls stand.
    required property Item tray
    readonly property real barHeight: 170

    anchors.fill: parent
    keyboardHintEffect: hand
    freeHintEffect: Burst {}
    parentEffect: root
    tutorialStart: rules

    Item {
        parent: root.tray
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 36; bottomMargin: 14 }
        height: root.barHeight - 14
        visible: root.visible

        ClockPlate {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.timeText !== ""
            text: root.timeText
            textName: "guess.clock"
        }
        Button {
            objectName: "guess.submit"
            anchors.centerIn: parent
            width: 480
            height: 148
            enabled: root.canSubmit
            text: "ثبت"
            icon: "art/icons/check"
            onClicked: root.Submit()
        }
        IconButton {
            objectName: "guess.rules.open"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 124
            tone: Theme.lapis
            icon: "art/icons/help"
            onClicked: rules.open()
        }
    }
    HintHandView { id: hand }
    GuessRulesWindow { id: rules; objectName: "guess.rules"; parent: root.parent; z: 30 }
}
