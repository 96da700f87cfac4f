pragma Singleton
import QtQuick

QtObject {
    readonly property color turquoise: "#1FA6A0"
    readonly property color turquoiseLight: "#6FD6CC"
    readonly property color turquoiseDark: "#0F6B6B"
    readonly property color lapis: "#1F4E8C"
    readonly property color sky: "#3B7FD0"
    readonly property color parchment: "#F6E7C6"
    readonly property color parchmentLight: "#FFF7E3"
    readonly property color parchmentDark: "#E2C995"
    readonly property color brass: "#D9A441"
    readonly property color brassLight: "#F5D67B"
    readonly property color brassDark: "#9A6A1E"
    readonly property color wood: "#6B4226"
    readonly property color woodDark: "#4A2A17"
    readonly property color night: "#2B170C"
    readonly property color ink: "#3A2210"
    readonly property color inkSoft: "#7A5A3A"
    readonly property color pomegranate: "#C2392F"
    readonly property color leaf: "#4E9F3D"
    readonly property color cream: "#FFFBF0"
    readonly property color stone: "#9A8F80"
    readonly property color shade: "#C0140A04"
    readonly property color shadow: "#50000000"

    readonly property int textHuge: 120
    readonly property int textTitle: 80
    readonly property int textButton: 68
    readonly property int textBody: 60
    readonly property int textSmall: 48
    readonly property int textTiny: 40

    readonly property int margin: 48
    readonly property int gap: 32
    readonly property int radius: 48
    readonly property int buttonHeight: 164
    readonly property int iconButton: 148
    readonly property int panelWidth: 1240

    readonly property int quick: 90
    readonly property int smooth: 240
}
