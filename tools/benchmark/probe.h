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
/// The processor time of all threads, and the frames drawn, while something went on.
struct Span {
    double Work = 0;
    double Length = 0;
    int Redraws = 0;
};

/// Runs `act`, adding to `span` what it cost.
void Measure(QQuickWindow& window, Span& span, const std::function<void()>& act);
/// Reports NAME.redraws, NAME.load (% of a core) and, when it drew, NAME.frame (the processor time of all threads
/// per drawn frame).
void Report(const QString& name, const Span& span);
/// Leaves the window alone for ten seconds, in which what opens with a screen has its time, then calls `settled`,
/// and then for a minute, over which it reports as Report does; then SCREEN.memory.
void WatchIdle(QQuickWindow& window, const QString& screen, const std::function<void()>& settled = [] {});

} // namespace Probe
