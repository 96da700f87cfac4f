import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

StoryMode {
    id: root

    objectName: "story"
    anchors.fill: parent
    visible: false
    onVisibleChanged: if (visible) scroll.contentY = 0

    Blocker {}
    Escape { panel: root }
    ScreenBackground { source: "art/backgrounds/night" }
    Panel {
        anchors { centerIn: parent; verticalCenterOffset: 30 }
        width: 1320
        height: parent.height - 280
        title: root.title
        titleName: "story.title"
        closeName: "story.close"
        onCloseClicked: root.CloseStore()

        ScrollView {
            id: scroll

            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: rule.top }
            contentHeight: tale.height + Theme.gap

            Column {
                id: tale

                x: Theme.gap
                width: scroll.width - 2 * Theme.gap
                topPadding: 12
                spacing: 28

                PictureFrame {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 520
                    visible: root.storyIcon !== ""

                    Picture { anchors.fill: parent; source: root.storyIcon }
                }
                Label {
                    width: parent.width
                    text: root.season
                    size: Theme.textSmall
                    bold: true
                    color: Theme.turquoiseDark
                }
                Label {
                    objectName: "story.text"
                    width: parent.width
                    text: root.storyText
                    size: 56
                    wrap: true
                    align: Label.Start
                }
            }
        }
        Picture {
            id: rule

            anchors { horizontalCenter: parent.horizontalCenter; bottom: answers.top; bottomMargin: 8 }
            width: 800
            height: 72
            source: "art/ornaments/divider"
        }
        Row {
            id: answers

            anchors { horizontalCenter: parent.horizontalCenter; bottom: onward.top; bottomMargin: 24 }
            spacing: 28
            layoutDirection: Qt.RightToLeft

            IconButton {
                objectName: "story.like"
                tone: root.rating < 0 ? Theme.stone : Theme.leaf
                icon: "art/icons/like"
                onClicked: root.OnLike(true)
            }
            IconButton {
                objectName: "story.dislike"
                tone: root.rating > 0 ? Theme.stone : Theme.pomegranate
                icon: "art/icons/dislike"
                onClicked: root.OnLike(false)
            }
            Label {
                objectName: "story.answer"
                width: 560
                height: Theme.iconButton
                text: root.rating === 0 ? "این قصه را دوست داشتی؟" : root.likeStore
                size: Theme.textSmall
                bold: root.rating !== 0
                align: Label.Start
            }
            IconButton {
                objectName: "story.share"
                tone: Theme.sky
                icon: "art/icons/share"
                onClicked: root.ShareStory()
            }
        }
        Item {
            id: onward

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: answers.width
            height: 176

            Button {
                objectName: "story.next"
                anchors.centerIn: parent
                width: 640
                visible: root.nextStory
                tone: Theme.turquoise
                text: "داستان بعدی"
                onClicked: root.NextScory()
            }
            Label {
                objectName: "story.remaining"
                anchors { fill: parent; leftMargin: done.width + Theme.gap }
                visible: !root.nextStory
                text: root.remainingLevel
                size: Theme.textSmall
                wrap: true
                bold: true
                color: Theme.turquoiseDark
            }
            Button {
                id: done

                objectName: "story.done"
                anchors.verticalCenter: parent.verticalCenter
                width: 320
                height: 140
                visible: !root.nextStory
                tone: Theme.turquoise
                text: "بستن"
                textSize: Theme.textBody
                onClicked: root.CloseStore()
            }
        }
    }
}
