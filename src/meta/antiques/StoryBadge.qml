import QtQuick
import Velmorinta.Platform
import Velmorinta.Meta

// Invites the player to the newest tale, until that has been rated.
MenuShortcut {
    id: root

    required property AntiquesScript antiques

    visible: antiques.menuRead
    scale: antiques.menuRead ? 1 : 0
    icon: "art/menu/antiques"
    tone: Theme.turquoise
    text: antiques.storyTitle
    captionLines: 2
    alert: true
    onClicked: root.antiques.OnReadLastStory()

    Behavior on scale {
        NumberAnimation { duration: 400; easing.type: Easing.OutBack }
    }
}
