import QtQuick
import Velmorinta.Platform
import Velmorinta.Play

Scene {
    Backdrop { source: "art/backgrounds/level" }
    GameBoardView { id: board }
}
