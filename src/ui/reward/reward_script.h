#pragma once

#include "platform/scene/scene_component.h"
#include "platform/widgets/sprites.h"

/// One reward slot: a picture and an amount.
class RewardScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Icon, icon)
    PUBLISHED(QString, Text, text)
    PUBLISHED(bool, IconShown, iconShown, true)
    /// The tick that stands in place of the picture.
    PUBLISHED(bool, Confirm, confirm)
    /// The highlight.
    PUBLISHED(bool, Effect, effect)
    /// The slot's amount of coins, for whoever pays them out.
    PUBLISHED(int, Number, number)
    REFERENCE(QQuickItem, IconItem, iconItem)

public:
    void Set(const Sprite& icon, const QString& text);
    void Set(bool confirm);
    void RestartEffect();
};
