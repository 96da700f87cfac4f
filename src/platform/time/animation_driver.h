#pragma once

#include <QAbstractAnimation>

namespace Platform {

/// Puts QML's animations on the frame clock.
class AnimationDriver final : public QAnimationDriver {
public:
    AnimationDriver();

    qint64 elapsed() const override;

private:
    /// Qt drops a driver for a wall-clock timer whenever only pauses are running; this keeps something else
    /// running.
    class Endless final : public QAbstractAnimation {
        int duration() const override { return -1; }
        void updateCurrentTime(int) override {}
    };

    Endless endless_;
};

} // namespace Platform
