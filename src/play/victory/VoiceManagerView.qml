import QtQuick
import Velmorinta.Platform
import Velmorinta.Play
import Velmorinta.Ui

VoiceManager {
    id: root

    anchors.fill: parent
    effect: praise
    voiceMan: [
        VoiceTrack { name: "Bravo"; word: Display.rightToLeft ? "آفرین!" : "Bravo!"; clips: ["sound/PRAISE_1"] },
        VoiceTrack { name: "Great"; word: Display.rightToLeft ? "عالی بود!" : "Great!"; clips: ["sound/PRAISE_2"] },
        VoiceTrack { name: "WellDone"; word: Display.rightToLeft ? "دست مریزاد!" : "Well done!"; clips: ["sound/PRAISE_3"] },
        VoiceTrack { name: "Splendid"; word: Display.rightToLeft ? "گل کاشتی!" : "Splendid!"; clips: ["sound/PRAISE_4"] },
        VoiceTrack { name: "Masterly"; word: Display.rightToLeft ? "بی‌نظیری!" : "Masterly!"; clips: ["sound/PRAISE_5"] }
    ]

    OneShot {
        id: praise

        anchors { centerIn: parent; verticalCenterOffset: -160 }
        width: 1200
        height: 300

        Burst { id: burst; anchors.centerIn: parent; width: 1400; sparkles: 14; duration: 900 }
        Ribbon { id: ribbon; text: root.word; textName: "praise.word" }

        run: SequentialAnimation {
            ScriptAction { script: burst.play() }
            NumberAnimation { target: ribbon; property: "scale"; from: 0; to: 1; duration: 380; easing.type: Easing.OutBack; easing.overshoot: 2.4 }
            NumberAnimation { target: ribbon; property: "scale"; to: 1.08; duration: 820 }
            NumberAnimation { target: ribbon; property: "scale"; to: 0; duration: 200; easing.type: Easing.InBack }
        }
    }
}
