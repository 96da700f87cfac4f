#pragma once

#include "platform/widgets/sprites.h"
#include "ui/effects/effect_piece.h"

/// A reward that pops up and flies to where it is kept.
class PuzzleCollect : public EffectPiece {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Puzzle, puzzle)
    PUBLISHED(bool, Stopped, stopped)

public:
    static PuzzleCollect* Generate(QQmlComponent* source, QPointF position, QQuickItem* parent);

    /// Pops up, flies onto the target as `DOMove::Special2` does, and stops.
    Task<> FlyTo(QQuickItem* target, Seconds delay, Seconds speed, double scale);
    /// Hides the picture now, and destroys the effect once its sparkles have died down.
    Task<> Stop();
};
