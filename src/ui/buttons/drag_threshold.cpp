/*
 * Tells taps from drags in two ways. One class filters the mouse events of a single button: the
 * press stores a start point, moves compare against it, and the release is swallowed if the
 * pointer ever went too far. The other sets the application-wide drag distance of Qt, so the last
 * one applied holds for everything that reads that style hint.
 */
#include "ui/buttons/drag_threshold.h"

#include "platform/device/log.h"
#include "platform/scene/display.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>

namespace {

QString TextOf(QPointF position)
{
    return QString("(%1, %2)").arg(position.x(), 0, 'f', 1).arg(position.y(), 0, 'f', 1);
}

} // namespace

void CustomButtonDragThreshold::OnCreated()
{
    Button()->installEventFilter(this);
}

bool CustomButtonDragThreshold::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // Null for events that are not mouse events, so it is used only after the type has been
    // tested.
    const auto* pointer = dynamic_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress) {
        startPosition_ = pointer->scenePosition();
        dragOccurred_ = false;
        Platform::Log::Info(
            QString("[CustomButtonDragThreshold] PointerDown در موقعیت: %1").arg(TextOf(startPosition_)));
    } else if (event->type() == QEvent::MouseMove && !dragOccurred_) {
        const double distance = QLineF(startPosition_, pointer->scenePosition()).length();
        Platform::Log::Info(QString("[CustomButtonDragThreshold] در حال Drag. فاصله: %1, آستانه: %2")
                                .arg(distance)
                                .arg(DragThreshold()));
        // The distance must exceed the threshold, so exactly 10 still counts as a tap. Once set,
        // the flag stays until the next press, even if the pointer returns to its start.
        dragOccurred_ = distance > DragThreshold();
        if (dragOccurred_)
            Platform::Log::Info("[CustomButtonDragThreshold] آستانه Drag رد شد.");
    } else if (event->type() == QEvent::MouseButtonRelease) {
        Platform::Log::Info(QString("[CustomButtonDragThreshold] PointerUp رخ داد. DragOccurred: ") +
                            (dragOccurred_ ? "True" : "False"));
        Platform::Log::Info(dragOccurred_
                                ? "[CustomButtonDragThreshold] حرکت از آستانه بیشتر بود، کلیک دکمه فعال نشد."
                                : "[CustomButtonDragThreshold] حرکت زیر آستانه بود، فعال کردن کلیک دکمه.");
        if (dragOccurred_) {
            // Not sooner: the list sees the drag only for as long as the button holds the pointer.
            Button()->ungrabMouse();
            // Swallows the release, so the button does not see it; other events pass on to the
            // button.
            return true;
        }
    }
    return false;
}

void CustomScrollRectDrag::OnCreated()
{
    connect(Platform::Display::Instance(), &Platform::Display::pixelsPerUnitChanged, this,
            &CustomScrollRectDrag::Apply);
    // The signal reports only later changes, so the first value is set here. For example, a
    // threshold of 10 on a canvas scaled by 1.5 gives 6.67, rounded up to 7.
    Apply();
}

void CustomScrollRectDrag::Apply() const
{
    // A list measures a drag in its own units, which the canvas scales.
    if (const QQuickItem* canvas = Platform::Display::Instance()->Canvas())
        QGuiApplication::styleHints()->setStartDragDistance(qCeil(DragThreshold() / canvas->scale()));
}
