pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

AntiquesScript {
    id: root

    readonly property real rowHeight: 400
    readonly property real scrollRange: Math.max(1, list.contentHeight - list.height)

    anchors.fill: parent
    listRoot: window
    scrollView: shelves
    listParent: list.contentItem
    soonList: soon
    story: reader
    emptyList: "art/rewards/antique_locked"
    position: 1 - list.contentY / scrollRange
    onScrollTo: target => list.contentY = (1 - target) * scrollRange
    rowTemplate: Component {
        AntiquesListView {
            y: (root.rowCount - chapter) * height
            width: list.width
            height: root.rowHeight
        }
    }

    ClosableWindow {
        id: window

        objectName: "antiques"

        Panel {
            anchors { centerIn: parent; verticalCenterOffset: 30 }
            width: 1320
            height: parent.height - 320
            padding: 60
            title: "عتیقه‌ها"
            closeName: "antiques.close"
            onCloseClicked: root.Close()

            Item {
                id: shelves

                anchors.fill: parent

                ScrollView {
                    id: list

                    anchors.fill: parent
                    contentHeight: root.rowCount * root.rowHeight

                    AntiquesList {
                        id: soon

                        width: list.width
                        height: root.rowHeight

                        Picture {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 60
                            width: 160
                            height: width
                            source: "art/ornaments/rosette"
                        }
                        Label {
                            objectName: "antiques.soon"
                            y: 240
                            width: parent.width
                            text: soon.title
                            bold: true
                            color: Theme.wood
                        }
                    }
                }
                IconButton {
                    objectName: "antiques.top"
                    x: -90
                    y: 20
                    width: 132
                    visible: root.topButton
                    tone: Theme.lapis
                    icon: "art/icons/up"
                    onClicked: root.FastTopDown(true)
                }
                IconButton {
                    objectName: "antiques.down"
                    x: -90
                    y: parent.height - height - 20
                    width: 132
                    visible: root.downButton
                    tone: Theme.lapis
                    icon: "art/icons/down"
                    onClicked: root.FastTopDown(false)
                }
            }
        }
    }
    StoryModeView { id: reader }
}
