/*
 * Builds Qt mouse and key events and sends them to the window through the sandbox, running frames
 * where the game needs time to react. Taps by name ask a fresh `Sight` for a reachable point and
 * then go the same way as taps by position. `Press` and `Point` only send; their callers decide
 * when a frame follows.
 */
#include "driver/hand.h"

#include "driver/sight.h"

void Hand::Tap(QPointF point)
{
    Point(QEvent::MouseButtonPress, point);
    Point(QEvent::MouseButtonRelease, point);
    sandbox_.Step();
}

void Hand::Tap(const QString& name, Seconds patience)
{
    const Seconds end = Platform::FrameClock::RealTime() + patience;
    std::optional<QPointF> point;
    // The item is looked for before the time is checked, so with no patience there is still one
    // attempt.
    while (!(point = Sight(sandbox_.Window()).TapPoint(name))) {
        if (sandbox_.HasQuit() || Platform::FrameClock::RealTime() >= end)
            throw std::runtime_error("No tap can reach " + name.toStdString());
        sandbox_.Wait(50ms);
    }
    Tap(*point);
}

void Hand::Drag(QPointF from, QPointF to)
{
    constexpr int Moves = 12;
    Point(QEvent::MouseButtonPress, from);
    for (int move = 1; move <= Moves; ++move) {
        sandbox_.Step();
        // Moving from (0, 0) to (120, 240), the third move lands on (30, 60) and the twelfth
        // exactly on the end. A frame before each move lets the game see a path and not a jump.
        Point(QEvent::MouseMove, from + (to - from) * move / Moves);
    }
    // The finger rests before it lifts, so that a list does not fly on.
    sandbox_.Wait(200ms);
    Point(QEvent::MouseButtonRelease, to);
    sandbox_.Step();
}

void Hand::Input(const QString& name, const QString& text)
{
    // A field in a window that has just opened takes no tap until the window has settled.
    Tap(name, 1s);
    // Selecting everything first makes one Backspace clear the field, whatever its length; an
    // empty `text` leaves it empty.
    Press(Qt::Key_A, {}, Qt::ControlModifier);
    Press(Qt::Key_Backspace);
    for (const QChar character : text)
        Press(Qt::Key_unknown, character);
    sandbox_.Step();
}

void Hand::Press(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        sandbox_.Send(event);
    }
}

void Hand::Point(QEvent::Type type, QPointF point)
{
    // Qt tells the button that changed from those held afterwards: a move changes none while the
    // left is held, and a release leaves none held.
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, point, point, changed, held, Qt::NoModifier);
    // Stamped by the stepped clock, so speeds that Qt works out from a drag follow game time and
    // not the machine's.
    event.setTimestamp(static_cast<quint64>(Platform::FrameClock::RealTime() / 1ms));
    sandbox_.Send(event);
}
