import QtQuick
import Velmorinta.Platform

Scene {
    Backdrop { source: "art/backgrounds/shop" }
    Panel {
        anchors.centerIn: parent
        height: 1700
        title: "مرحله 12"
        closeName: "x.close"
        Column {
            width: parent.width
            spacing: 30
            Label { width: parent.width; wrap: true; text: "برای دیدن این <color=#C2392F>تصویر 25</color> به اینترنت <b>نیاز</b> است و این <size=90>یک</size> جملهٔ بلند است (Hello) 😀!\nخط دوم 20/7" }
            Label { width: parent.width; wrap: true; align: Label.Start; text: "برای دیدن این تصویر به اینترنت نیاز است و این یک جملهٔ بلند است."; bold: true; color: "white"; outline: Theme.ink }
            Button { objectName: "x.ok"; text: "دریافت جایزه"; icon: "art/currency/coin"; onClicked: text = "Clicked" }
            Button { text: "Game Exit and long text"; tone: Theme.brass }
            Slider { value: 0.4; text: "20/7" }
            TextField { objectName: "x.field"; placeholder: "ایمیل" }
        }
    }
}
