pragma ComponentBehavior: Bound
import QtQuick
import Velmorinta.Platform

// One line of typed text.
Inset {
    id: root

    enum ContentType { Standard = 0, Integer = 2, Email = 6 }

    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property string placeholder
    readonly property alias holder: holder
    property var families: ["Noto Sans Arabic", "Noto Sans"]
    property int contentType: TextField.Standard

    signal edited
    signal accepted

    function takeKeyboard() {
        input.forceActiveFocus()
    }

    implicitWidth: 800
    implicitHeight: 140
    color: Theme.cream
    border { color: input.activeFocus ? Theme.turquoise : Theme.brass; width: 6 }
    onVisibleChanged: if (!visible) input.focus = false

    Label {
        id: holder

        anchors.fill: input
        visible: input.text === ""
        text: root.placeholder
        families: root.families
        size: Theme.textSmall
        color: Theme.inkSoft
        opacity: input.activeFocus ? 0.35 : 0.8
    }
    TextInput {
        id: input

        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        clip: true
        color: Theme.ink
        selectionColor: Theme.turquoise
        font { family: root.families[0]; pixelSize: Theme.textBody }
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        cursorDelegate: Rectangle { width: 5; color: Theme.turquoiseDark; visible: input.activeFocus }
        validator: RegularExpressionValidator {
            regularExpression: root.contentType === TextField.Integer ? /-?[0-9۰-۹]*/
                             : root.contentType === TextField.Email ? /[!-~]*/ : /.*/
        }
        onTextEdited: {
            // A Persian keyboard types digits of its own.
            if (root.contentType === TextField.Integer && /[۰-۹]/.test(text))
                text = text.replace(/[۰-۹]/g, digit => "۰۱۲۳۴۵۶۷۸۹".indexOf(digit))
            root.edited()
        }
        onAccepted: root.accepted()
    }
}
