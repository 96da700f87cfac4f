#pragma once

#include "platform/scene/items.h"
#include "platform/widgets/animator.h"
#include "ui/effects/fixed_scale.h"

/// Something that flies or points, with animation states of its own.
class EffectPiece : public FixedScale {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(Animator, Animation, animation)

public:
    void Play(const QString& state) const { Animation()->Play(state); }
};

/// A flying coin.
class CoinPick : public EffectPiece {
    Q_OBJECT
    QML_ELEMENT
};

/// A flying letter tile.
class BlockEffect : public EffectPiece {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Letter, letter)
};

/// A copy of a template, centred on a point of the canvas.
template <std::derived_from<EffectPiece> Piece>
Piece* GeneratePiece(QQmlComponent* source, QPointF position, QQuickItem* parent)
{
    auto* piece = Instantiate<Piece>(source, parent);
    SetCentre(piece, position);
    return piece;
}
