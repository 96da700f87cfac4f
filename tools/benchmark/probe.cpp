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
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (counts())
            loop.quit();
    });
    loop.exec();
    Report(name, Now());
    Report(name + ".work", ProcessorMilliseconds());
}

void WatchIdle(QQuickWindow& window, const QString& screen)
{
    constexpr auto Settling = 10s;
    constexpr auto Length = 60s;
    RunFor(Settling);
    int redraws = 0;
    const QObject counting;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &counting, [&redraws] { ++redraws; });

    const double start = ProcessorMilliseconds();
    RunFor(Length);
    Report(screen + ".load", 100 * (ProcessorMilliseconds() - start) / (Length / 1ms));
    Report(screen + ".redraws", redraws);
    if (redraws > 0)
        Report(screen + ".frame", (ProcessorMilliseconds() - start) / redraws);
    Report(screen + ".memory", ResidentMegabytes());
}

} // namespace Probe
