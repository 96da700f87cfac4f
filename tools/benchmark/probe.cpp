/*
 * Measures the process it runs in and writes the figures to standard output. Waiting is done in
 * nested event loops, so the window goes on drawing while a caller waits. Measure adds time and
 * frames to a Span, Report turns the Span into rates, and WatchIdle joins the two for a window
 * left alone.
 */
#include "benchmark/probe.h"

#include <QEventLoop>
#include <QTimer>

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <iostream>

using namespace std::chrono_literals;

namespace Probe {
namespace {

/// Of all the threads of this process.
double ProcessorMilliseconds()
{
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

void Report(const QString& name, double value)
{
    std::cout << name.toStdString() << ' ' << std::fixed << value << std::endl;
}

double Now()
{
    return std::chrono::steady_clock::now().time_since_epoch() / 1.0ms;
}

double ResidentMegabytes()
{
    double mappedPages = 0;
    double residentPages = 0;
    // The file counts in pages, and the first number is read only to get to the second. 25600
    // resident pages of 4096 bytes give 100 MB.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

void RunFor(std::chrono::milliseconds length)
{
    QEventLoop loop;
    QTimer::singleShot(length, &loop, &QEventLoop::quit);
    loop.exec();
}

void AwaitFrame(QQuickWindow& window, const QString& name, const std::function<bool()>& counts)
{
    QEventLoop loop;
    // With the loop as context, the check runs in the loop's thread, and the connection ends with
    // the loop.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (counts())
            loop.quit();
    });
    loop.exec();
    Report(name, Now());
    Report(name + ".work", ProcessorMilliseconds());
}

void Measure(QQuickWindow& window, Span& span, const std::function<void()>& act)
{
    // Its destruction ends the connection, so frames after this call no longer reach the span.
    const QObject counting;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &counting, [&span] { ++span.Redraws; });
    const double start = Now();
    const double startWork = ProcessorMilliseconds();
    act();
    span.Work += ProcessorMilliseconds() - startWork;
    span.Length += Now() - start;
}

void Report(const QString& name, const Span& span)
{
    // 1200 ms of work in 60000 ms is 2 %. Several busy threads can take it above 100.
    Report(name + ".load", 100 * span.Work / span.Length);
    Report(name + ".redraws", span.Redraws);
    if (span.Redraws > 0)
        Report(name + ".frame", span.Work / span.Redraws);
}

void WatchIdle(QQuickWindow& window, const QString& screen, const std::function<void()>& settled)
{
    constexpr auto Settling = 10s;
    static constexpr auto Length = 60s;
    RunFor(Settling);
    // Called before the measuring starts, so a caller can drop what it counted while the screen
    // settled.
    settled();
    Span span;
    Measure(window, span, [] { RunFor(Length); });
    Report(screen, span);
    Report(screen + ".memory", ResidentMegabytes());
}

} // namespace Probe
