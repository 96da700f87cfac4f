import QtQuick
import Velmorinta.Ui
import Velmorinta.Meta

// One page of a DialogManagerView.
Speech {
    id: root

    required property DialogManager sequence
    property string action: "ادامه..."

    visible: false
    textName: sequence.objectName + ".text"

    Button {
        objectName: root.sequence.objectName + ".next"
        width: 560
        text: root.action
        onClicked: root.sequence.Next()
    }
}
