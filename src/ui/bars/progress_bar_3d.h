#pragma once

#include "ui/bars/progress_bar.h"

namespace Game::UI {

/// A bar that is as long as this item and moves by distance, not by share. It counts six seconds down by itself.
class ProgressBar3D : public Game::UI::ProgressBar {
    Q_OBJECT
    QML_ELEMENT

    /// The gap between the bar and each end of its track.
    PUBLISHED(double, Offset, offset)

public:
    using ProgressBar::SetLinear;
    /// Sets the bar and its count at once.
    void SetLinear(double current, double max);

private:
    void OnStart() override;
    void OnFrame() override;

    Pace LinearPace() const override;
    double BarOf(double share) const override;

    Seconds timer_{};
};

} // namespace Game::UI
