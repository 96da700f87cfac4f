// The yardsticks: a Qt Quick window of the game's size that shows one word; then the least that any screen of the
// game draws, one opaque picture over the whole window and one small looping animation.

#include "benchmark/probe.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>

namespace {

std::unique_ptr<QQuickItem> Show(QQmlEngine& engine, QQuickWindow& window, const QByteArray& qml)
{
    QQmlComponent source(&engine);
    source.setData("import QtQuick\n" + qml, {});
    std::unique_ptr<QQuickItem> content(qobject_cast<QQuickItem*>(source.create()));
    content->setParentItem(window.contentItem());
    return content;
}

/// An opaque picture of the window's size, with colours enough that it is not one flat tile.
QString MakePicture(const QTemporaryDir& folder, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor("#0e5e63"));
    gradient.setColorAt(1, QColor("#6b3e1f"));
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    const QString path = folder.filePath("picture.png");
    picture.save(path);
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQuickWindow window;
    const int height = std::min(1120, window.screen()->availableGeometry().height() * 9 / 10);
    window.resize(height * 9 / 16, height);

    std::unique_ptr<QQuickItem> content =
        Show(engine, window, "Rectangle { anchors.fill: parent; color: 'teal'; Text { text: 'Bare' } }");
    window.show();

    Probe::AwaitFrame(window, "firstFrame");
    if (QCoreApplication::arguments().contains("--start-only"))
        return 0;
    Probe::WatchIdle(window, "bare");

    const QTemporaryDir folder;
    const QString picture = QUrl::fromLocalFile(MakePicture(folder, window.size())).toString();
    content = Show(engine, window,
                   "Item { anchors.fill: parent\n"
                   "  Image { anchors.fill: parent; source: '" +
                       picture.toUtf8() +
                       "' }\n"
                       "  Rectangle { x: 40; y: 40; width: 48; height: 48; color: 'gold'\n"
                       "    RotationAnimation on rotation { from: 0; to: 360; duration: 1200; loops: "
                       "Animation.Infinite } } }");
    Probe::WatchIdle(window, "picture");
}
