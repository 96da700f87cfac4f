import QtQuick
import Velmorinta.Platform

// A Backdrop that can also fit inside its parent. Either way the picture keeps its own proportions.
Backdrop {
    id: root

    property int fitter: Picture.Cover

    fill: root.fitter
}
