#pragma once

#include "ui/tweens/effect_settings.h"

namespace Game::UI {

/// How a button moves or changes colour. Several buttons may share one.
class AnimationBox : public Game::Events::EffectSettings {
    Q_OBJECT
    QML_ELEMENT

    /// The scale of a pressed button.
    PUBLISHED(double, PushRange, pushRange, 0.95)

public:
    Task<> Set(QQuickItem* item, double startScale, double endScale) const
    {
        const auto uniform = [](double scale) { return QVector3D(1, 1, 1) * static_cast<float>(scale); };
        return Moving().ChangeValue(item, uniform(startScale), uniform(endScale),
                                    [item](QVector3D scale, bool) { item->setScale(scale.x()); });
    }

    Task<> Set(QObject* owner, const QColor& start, const QColor& end, Effects::ColorDelegate callback) const
    {
        return Moving().ChangeValue(owner, start, end, std::move(callback));
    }
};

} // namespace Game::UI
