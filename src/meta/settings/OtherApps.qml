pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui
import Velmorinta.Meta

// The maker's other games in centred rows, each leading to its store page.
Item {
    id: root

    required property GameSettings settings
    // Begins the name of each tile.
    required property string prefix
    property real tileWidth: 200
    property int columns: 5
    readonly property var apps: [
        { name: "Brintel", title: ["کاروان", "Caravan"], open: () => root.settings.OnBrintel() },
        { name: "Torvile", title: ["باغ انار", "Pomegranate Garden"], open: () => root.settings.OnTorvile() },
        { name: "NolvaHarbor", title: ["ماهی قرمز", "Goldfish"], open: () => root.settings.OnNolvaHarbor() },
        { name: "Pellucast", title: ["بادبادک", "Kite"], open: () => root.settings.OnPellucast() },
        { name: "Mistlarken", title: ["سماور", "Samovar"], open: () => root.settings.OnMistlarken() }
    ]

    implicitHeight: Math.ceil(apps.length / columns) * tileWidth * 1.36

    Repeater {
        model: root.apps.length

        AnimationButtonView {
            id: tile

            required property int index
            readonly property int row: Math.floor(index / root.columns)
            readonly property int inRow: Math.min(root.columns, root.apps.length - row * root.columns)

            objectName: root.prefix + "." + root.apps[index].name
            x: (root.width - width) / 2 + (index % root.columns - (inRow - 1) / 2) * root.width / root.columns
            y: row * width * 1.36
            width: root.tileWidth
            height: width * 1.28
            onClicked: root.apps[index].open()

            Picture {
                width: tile.width
                height: width
                source: "art/promo/game_" + (tile.index + 1)
            }
            Label {
                y: tile.width
                width: tile.width
                height: tile.height - y
                text: root.apps[tile.index].title[Display.rightToLeft ? 0 : 1]
                size: tile.width / 6
                bold: true
            }
        }
    }
}
