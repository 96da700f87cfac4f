/*
 * Joins window, canvas, engine and scenes, and turns key presses into application events, relying
 * on member order so that the scenes are destroyed before the canvas and engine they point to.
 */
#include "platform/scene/stage.h"

#include "platform/device/app_events.h"
#include "platform/device/log.h"
#include "platform/scene/display.h"

namespace Platform {

Stage::Stage(QQuickWindow& window, std::vector<SceneEntry> scenes)
    : window_(window), scenes_(&engine_, &canvas_, std::move(scenes))
{
    engine_.addImportPath("qrc:/qt/qml");
    window.setColor(QColor(0x1B, 0x0E, 0x07));
    window.installEventFilter(this);
    canvas_.setParentItem(window.contentItem());
    Display::Instance()->Show(&canvas_);
}

Stage::~Stage()
{
    // Sent while the scenes still exist, so `OnQuit` comes before any `OnDestroy`.
    emit AppEvents::Instance() -> Quitting();
}

bool Stage::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back) {
        // A held key counts as one press, but its repeats are swallowed too.
        if (!key.isAutoRepeat())
            Log::Guarded([] { emit AppEvents::Instance() -> BackPressed(); });
        return true;
    }

    const QQuickItem* focus = window_.activeFocusItem();
    // A visible text field with focus receives the characters itself.
    const bool isTyping =
        focus && focus->isVisible() && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
    if (!isTyping && !key.text().isEmpty())
        Log::Guarded([&key] { emit AppEvents::Instance() -> KeyTyped(key.text()); });
    return false;
}

} // namespace Platform
