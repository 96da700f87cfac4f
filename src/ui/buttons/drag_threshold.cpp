#include "ui/buttons/drag_threshold.h"

#include "platform/scene/display.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>

void CustomButtonDragThreshold::OnCreated()
{
    Button()->installEventFilter(this);
}

bool CustomButtonDragThreshold::eventFilter(QObject* /*watched*/, QEvent* event)
{
    const auto* pointer = dynamic_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress) {
        startPosition_ = pointer->scenePosition();
        dragOccurred_ = false;
    } else if (event->type() == QEvent::MouseMove) {
        dragOccurred_ |= QLineF(startPosition_, pointer->scenePosition()).length() > DragThreshold();
    } else if (event->type() == QEvent::MouseButtonRelease && dragOccurred_) {
        // Not sooner: the list sees the drag only for as long as the button holds the pointer.
        Button()->ungrabMouse();
        return true;
    }
    return false;
}

void CustomScrollRectDrag::OnCreated()
{
    connect(Platform::Display::Instance(), &Platform::Display::pixelsPerUnitChanged, this,
            &CustomScrollRectDrag::Apply);
    Apply();
}

void CustomScrollRectDrag::Apply() const
{
    // A list measures a drag in its own units, which the canvas scales.
    if (const QQuickItem* canvas = Platform::Display::Instance()->Canvas())
        QGuiApplication::styleHints()->setStartDragDistance(qCeil(DragThreshold() / canvas->scale()));
}
