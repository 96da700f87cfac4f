import QtQuick
import Velmorinta.Platform

// A background at its picture's own proportions: it covers its parent, cropping what overflows, or fits inside it.
Picture {
    id: root

    property int fitter: Picture.Cover

    anchors.fill: parent
    fill: root.fitter
}
