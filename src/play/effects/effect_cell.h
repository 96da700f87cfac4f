#pragma once

#include <QPointer>
#include <QQuickItem>

#include <functional>

/// A letter cell as the effects see it. Its functions are called only while its item lives.
struct EffectCell {
    QPointer<QQuickItem> Item;
    /// The letter stays hidden until whatever brings it has landed.
    std::function<void(bool shown)> ShowLetter;
    /// The cell's own answer to a landing.
    std::function<void()> PlayConfirm;
};

/// A letter of a solved row that flies into a hidden cell of another row.
struct SharedLetter {
    QPointer<QQuickItem> From;
    QString Letter;
    EffectCell To;
};
