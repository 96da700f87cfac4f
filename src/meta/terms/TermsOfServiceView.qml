import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

// In English: only players outside Iran are asked.
TermsOfService {
    id: root

    anchors.fill: parent

    FadeGroup {
        objectName: "terms.panel"
        visible: root.servicePanel

        Panel {
            anchors.centerIn: parent
            height: column.height + topPadding + padding + 16
            title: "Welcome"

            Column {
                id: column

                width: parent.width
                spacing: 44

                Picture {
                    width: parent.width
                    height: 400
                    source: "art/logo"
                }
                Label {
                    width: parent.width
                    height: 260
                    wrap: true
                    text: "Before you play Velmorinta, please read our terms and our privacy policy."
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Button {
                        objectName: "terms.conditions"
                        height: 132
                        text: "Terms of Service"
                        textSize: Theme.textSmall
                        tone: Theme.turquoise
                        onClicked: root.TermsConditions()
                    }
                    Button {
                        objectName: "terms.privacy"
                        height: 132
                        text: "Privacy Policy"
                        textSize: Theme.textSmall
                        tone: Theme.turquoise
                        onClicked: root.PrivacyPolicy()
                    }
                }
                AnimationButtonView {
                    objectName: "terms.accept"
                    width: parent.width
                    height: 220
                    pushRange: 0.98
                    onClicked: root.accepted = !root.accepted

                    Inset { anchors.fill: parent }
                    Glaze {
                        id: box

                        anchors { left: parent.left; leftMargin: 44; verticalCenter: parent.verticalCenter }
                        width: 124
                        height: 124
                        radius: 28
                        depth: 4
                        tone: root.accepted ? Theme.leaf : Theme.parchmentLight

                        Picture {
                            anchors { fill: parent; margins: 18 }
                            visible: root.accepted
                            source: "art/icons/check"
                        }
                    }
                    Label {
                        anchors { fill: parent; margins: 24; leftMargin: box.x + box.width + 36 }
                        wrap: true
                        align: Label.Start
                        size: 52
                        text: "I have read and accept the terms and the privacy policy"
                    }
                }
                Button {
                    objectName: "terms.start"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 720
                    height: 190
                    enabled: root.accepted
                    text: "Start playing"
                    onClicked: root.StartPlaying()
                }
            }
        }
    }
}
