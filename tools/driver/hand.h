#pragma once

#include "driver/sandbox.h"

/// A player's hand: everything it does reaches the window as pointer and key events.
class Hand {
public:
    explicit Hand(Sandbox& sandbox) : sandbox_(sandbox) {}

    void Tap(QPointF point);
    /// Waits up to `patience` for a tap to be able to reach the item; throws when it cannot.
    void Tap(const QString& name, Seconds patience = {});
    void Drag(QPointF from, QPointF to);
    /// Replaces the text of a field, once a tap can reach it.
    void Input(const QString& name, const QString& text);
    void Press(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});

private:
    void Point(QEvent::Type type, QPointF point);

    Sandbox& sandbox_;
};
