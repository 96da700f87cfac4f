import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

GameIphone {
    id: root

    anchors.fill: parent

    Picture {
        anchors.centerIn: parent
        width: 640
        height: 640
        visible: !root.selectLanguage
        source: "art/logo"
    }
    FadeGroup {
        visible: root.selectLanguage

        Panel {
            anchors.centerIn: parent
            height: choices.height + topPadding + padding + Theme.gap
            title: "زبان  ·  Language"

            Column {
                id: choices

                width: parent.width
                spacing: 40

                Picture { width: parent.width; height: 440; source: "art/logo" }
                Column {
                    width: parent.width

                    Label { width: parent.width; text: "زبان بازی را انتخاب کنید"; size: Theme.textButton; bold: true }
                    Label { width: parent.width; text: "Choose your language"; color: Theme.inkSoft }
                }
                Button {
                    objectName: "language.persian"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 800
                    text: "فارسی"
                    onClicked: root.PersianSelect()
                }
                Button {
                    objectName: "language.english"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 800
                    text: "English"
                    tone: Theme.sky
                    onClicked: root.EnglishSelect()
                }
            }
        }
    }
}
