pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Daily

FriendsManager {
    id: root

    anchors.fill: parent
    friendsPanel: window
    group: rows
    friendsContent: FriendsListView {
        width: rows.width
        onReportClicked: root.OnReport(name, code)
        onDeleteClicked: root.OnDelete(name, code)
    }

    ClosableWindow {
        id: window

        objectName: "friends"
        onVisibleChanged: view.contentY = 0

        Panel {
            anchors.centerIn: parent
            width: 1320
            height: Math.max(1200, Math.min(window.height - 560, rows.height + topPadding + padding + 40))
            padding: 64
            title: "فهرست بازی‌ها"
            closeName: "friends.close"
            onCloseClicked: window.close()

            ScrollView {
                id: view

                anchors { fill: parent; bottomMargin: 16 }
                contentHeight: rows.height

                Column {
                    id: rows

                    x: 16
                    width: view.width - 32
                    spacing: 24
                }
            }
            Column {
                anchors.centerIn: parent
                width: parent.width - 160
                visible: root.count === 0
                spacing: Theme.gap

                Picture {
                    width: parent.width
                    height: 440
                    source: "art/menu/friends"
                }
                Label {
                    objectName: "friends.empty"
                    width: parent.width
                    wrap: true
                    text: "هنوز چالشی در فهرست نیست.\nیکی بساز، یا کد دوستت را وارد کن!"
                    color: Theme.inkSoft
                }
            }
        }
    }
}
