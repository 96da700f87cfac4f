#pragma once

#include <QMarginsF>
#include <QPointF>
#include <QSize>

namespace Game::GameProcess {

/// The screen divided by the first of 1.0, 1.1 ... 2.9 that brings its height within the limit; else unchanged.
QSize ReducedResolution(QSize screen, int heightLimit);

struct SafeAreaSettings {
    bool DownSupport = true;
    /// More room at the top (x) and at the bottom (y).
    QPointF MoreArea;
    /// When above 0, the top margin is the inset divided by it.
    double RatioArea = 0;
};

/// The margins, in pixels, for a screen that loses `topInset` pixels to a notch. The bottom mirrors the top.
QMarginsF SafeMargins(double topInset, const SafeAreaSettings& settings);

} // namespace Game::GameProcess
