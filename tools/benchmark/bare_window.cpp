// The yardstick: a Qt Quick window of the game's size that shows one word.

#include "benchmark/probe.h"

#include <QGuiApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQuickWindow window;
    const int height = std::min(1120, window.screen()->availableGeometry().height() * 9 / 10);
    window.resize(height * 9 / 16, height);

    QQmlComponent source(&engine);
    source.setData("import QtQuick\nRectangle { anchors.fill: parent; color: 'teal'; Text { text: 'Bare' } }", {});
    const std::unique_ptr<QQuickItem> content(qobject_cast<QQuickItem*>(source.create()));
    content->setParentItem(window.contentItem());
    window.show();

    Probe::AwaitFrame(window, "firstFrame");
    if (!QCoreApplication::arguments().contains("--start-only"))
        Probe::WatchIdle(window, "bare");
}
