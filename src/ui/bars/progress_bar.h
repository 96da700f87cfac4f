#pragma once

#include "platform/scene/scene_component.h"

namespace Game::UI {

/// A linear bar with a level and a count, and a filled bar with a name and a percentage.
class ProgressBar : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    /// The linear bar, from 0 to 1.
    PUBLISHED(double, Bar, bar)
    PUBLISHED(QString, Level, level)
    /// The label on the linear bar, which callers of `SetValue` write themselves.
    PUBLISHED(QString, Progress, progress)

    PUBLISHED(double, Fill, fill)
    PUBLISHED(QString, Name, name)
    PUBLISHED(QString, Percent, percent)

    /// Plays with a rising pitch while a bar fills; empty for silence.
    PUBLISHED(QString, FilledAudio, filledAudio)

public:
    void SetValue(double current, double max);
    /// Fills the linear bar, from empty with `reset`, or at once with `load`.
    Task<> SetLinear(qint64 level, qint64 current, qint64 max, bool reset, bool load);
    Task<> SetFilled(QString name, qint64 current, qint64 max);

signals:
    /// The linear bar has run full.
    void filledUp();

protected:
    struct Pace {
        double BarsPerSecond = 1.25;
        int FrameLimit = 201;
    };

    virtual Pace LinearPace() const { return {}; }
    /// Where the linear bar stands for this share of the goal.
    virtual double BarOf(double share) const { return std::clamp(share, 0.0, 1.0); }

    /// With no goal to divide by, anything counts as all of it.
    static double ShareOf(double current, double max);

private:
    /// Calls `show` with each new value, once a frame, until that is at or past the target.
    Task<> Approach(std::function<double()> value, double target, Pace pace, std::function<void(double)> show);
};

} // namespace Game::UI
