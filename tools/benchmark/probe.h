#pragma once

#include <QQuickWindow>

#include <chrono>
#include <functional>

/// What a measured process does to itself. Each figure goes to standard output as a line "NAME VALUE".
namespace Probe {

void Report(const QString& name, double value);

/// Milliseconds on a clock that all processes share.
double Now();
double ResidentMegabytes();

void RunFor(std::chrono::milliseconds length);
/// Runs until the window has shown a frame for which `counts` holds, and reports the moment as NAME and the
/// processor time so far as NAME.work.
void AwaitFrame(
    QQuickWindow& window, const QString& name, const std::function<bool()>& counts = [] { return true; });
/// Leaves the window alone for ten seconds, in which what opens with a screen has its time, and then for a minute,
/// over which it reports SCREEN.redraws, SCREEN.load (% of a core) and, when it drew, SCREEN.frame (the processor
/// time of all threads per drawn frame); then SCREEN.memory.
void WatchIdle(QQuickWindow& window, const QString& screen);

} // namespace Probe
