import QtQuick
import Velmorinta.Platform

// A background that covers its parent.
Picture {
    anchors.fill: parent
    fill: Picture.Cover
}
