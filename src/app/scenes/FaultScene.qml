import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

Scene {
    ScreenBackground { source: "art/backgrounds/night" }
    FolderFaultNoticeView {}
}
