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
    } else if (event->type() == QEvent::MouseMove &&
               QLineF(startPosition_, pointer->scenePosition()).length() > DragThreshold()) {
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
