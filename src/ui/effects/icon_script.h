#pragma once

#include "platform/widgets/sprites.h"
#include "ui/effects/effect_piece.h"

/// An effect whose pictures are chosen by whoever launches it.
class IconScript : public EffectPiece {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QStringList, Icons, icons, QString())

public:
    void SetIcon(const Sprite& sprite, int id)
    {
        QStringList icons = Icons();
        icons.replace(id, sprite);
        SetIcons(icons);
    }
};
