import QtQuick
import Velmorinta.Platform
import Velmorinta.Ui

Button {
    property string price

    height: 136
    text: price + " <size=65%>تومان</size>"
    textSize: Theme.textBody
}
