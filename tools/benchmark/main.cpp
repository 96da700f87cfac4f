/*
 * Runs the whole benchmark and prints a table of figures, with a verdict where there is a target.
 * One CampaignRun lives through it all: it wins ten levels, rests while other processes show their
 * windows on copies of its save, then plays on, makes its round trips and finishes the levels.
 * Memory is read between these stages, so their order decides what each comparison means. A missed
 * target shows in the table and leaves the exit code at success.
 */
#include "benchmark/campaign_run.h"
#include "benchmark/probe.h"
#include "benchmark/window_runs.h"
#include "platform/device/device.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Also the least that --levels can ask for, as the later memory is compared with the memory at
// this level.
constexpr int EarlyLevel = 10;
constexpr int TripLevel = 110;

void Print(const QString& figure, const QString& measured, const QString& target = {}, bool isMet = true)
{
    // Without a target there is no verdict, and isMet is ignored.
    const char* verdict = target.isEmpty() ? "" : isMet ? "met" : "MISSED";
    std::printf("%-48s %-34s %-14s %s\n", qPrintable(figure), qPrintable(measured), qPrintable(target), verdict);
    std::fflush(stdout);
}

void PrintLimit(const QString& figure, double value, double limit, const char* unit)
{
    Print(figure, QString::asprintf("%.2f %s", value, unit), QString::asprintf("under %g %s", limit, unit),
          value < limit);
}

void PrintRatio(const QString& figure, double value, double yardstick, double limit, const char* unit)
{
    // 30 ms beside a yardstick of 20 ms prints as 1.50 x and meets a limit of 2, since 30 is at
    // most 40.
    Print(figure, QString::asprintf("%.1f / %.1f %s = %.2f x", value, yardstick, unit, value / yardstick),
          QString::asprintf("at most %g x", limit), value <= limit * yardstick);
}

void PrintWindows(const WindowFigures& figures)
{
    // The names bind in the order of the fields in WindowFigures, so a change of order there must
    // be followed here. A figure that no process reported makes at() throw, which ends the
    // benchmark through the handler in main.
    const auto& [bare, game, flat] = figures;
    PrintRatio("Start to first frame, game / bare", game.at("firstFrame"), bare.at("firstFrame"), 2, "ms");
    PrintRatio("  the same in processor time", game.at("firstFrame.work"), bare.at("firstFrame.work"), 2, "ms");
    Print("Start to the menu", QString::asprintf("%.0f ms", game.at("menuFrame")));
    Print("Idle bare window: redraws, share of a core",
          QString::asprintf("%.0f, %.2f %%", bare.at("bare.redraws"), bare.at("bare.load")));
    for (const QString screen : {"menu", "level"}) {
        const double redraws = game.at(screen + ".redraws");
        PrintRatio("Memory in the " + screen + ", game / bare", game.at(screen + ".memory"), bare.at("bare.memory"),
                   1.5, "MB");
        Print("Idle " + screen + ": redraws in a minute", QString::number(redraws), "none", redraws == 0);
        PrintLimit("Idle " + screen + ": share of a core", game.at(screen + ".load"), 2, "%");
    }
    PrintLimit("Scene change: longest stall, with drawing", game.at("stall"), 100, "ms");
    const double yardstick = bare.at("picture.frame");
    const std::pair<QString, QString> frames[] = {
        {"idle level", "level"}, {"typing", "typing"}, {"a word found", "found"}};
    for (const auto& [figure, name] : frames) {
        PrintRatio("Drawn frame, " + figure + " / picture and animation", game.at(name + ".frame"), yardstick, 2,
                   "ms");
        const double without = flat.at(name + ".frame");
        Print("  the same without the still layers",
              QString::asprintf("%.1f / %.1f ms = %.2f x", without, yardstick, without / yardstick));
        Print("  share of a core, with the layers and without",
              QString::asprintf("%.1f %%, %.1f %%", game.at(name + ".load"), flat.at(name + ".load")));
        // The game's window sorts its layers by y before it numbers them, so layer0 is the upper
        // one.
        Print("  layers drawn again, the upper and the keyboard's",
              QString::asprintf("%.0f, %.0f of %.0f frames", game.at(name + ".layer0.redraws"),
                                game.at(name + ".layer1.redraws"), game.at(name + ".redraws")));
    }
}

// The run has been watched since it was built, so the frames of the round trips count here beside
// those of the levels played through.
void PrintFrames(const CampaignRun& run)
{
    Print("Frame in play: median", QString::asprintf("%.2f ms", run.PlayFrame(0.5) / 1ms));
    PrintLimit("Frame in play: 99th percentile", run.PlayFrame(0.99) / 1ms, 2, "ms");
    PrintLimit("Frame in play: longest", run.PlayFrame(1) / 1ms, 16, "ms");
    PrintLimit("Scene change: longest stall, drawing aside", run.LongestStall() / 1ms, 100, "ms");
}

/// The windows open where the benchmark was started, or offscreen when that has no display.
QProcessEnvironment WindowEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.value("DISPLAY").isEmpty() && environment.value("WAYLAND_DISPLAY").isEmpty()) {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_QUICK_BACKEND", "software");
    }
    // The game gets its date and time as text, and Qt reads such text as local time when it names
    // no zone. This fixes the zone for the child processes alone.
    environment.insert("TZ", "UTC");
    return environment;
}

} // namespace

int main(int argc, char** argv)
{
    // Taken before PrepareProcess, so that nothing which that call may set for this process
    // reaches the windows.
    const QProcessEnvironment environment = WindowEnvironment();
    Sandbox::PrepareProcess();
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Measures Velmorinta beside a bare Qt Quick window, and through its campaign.");
    parser.addHelpOption();
    parser.addOption({"levels", "Play <N> levels, from 10 to 120.", "N", "120"});
    parser.process(application);
    // Text that is no number parses as 0 and so becomes 10; 500 becomes 120.
    const int lastLevel = std::clamp(parser.value("levels").toInt(), EarlyLevel, 120);

    try {
        const QTemporaryDir data;
        CampaignRun run(data.path());
        run.PlayThrough(EarlyLevel);
        const double earlyMemory = Probe::ResidentMegabytes();

        std::printf("Real windows (%s)\n", qPrintable(environment.value("QT_QPA_PLATFORM", "on the display")));
        PrintWindows(MeasureWindows(environment, data.path(), Platform::DeviceClock::Now()));

        std::printf("\nLevels 1 to %d on the stepped clock (processor time of the main thread)\n", lastLevel);
        // The trips go to a level of the campaign's last chapters, whose boards are the largest.
        const int tripLevel = std::min(lastLevel, TripLevel - 1);
        // PlayThrough takes a level to reach, not a number of levels to add. With 120 asked for,
        // 109 are won here and the trips open level 110. With 50 asked for, all 50 are won here,
        // the trips open level 51, and the last PlayThrough has nothing left to do.
        run.PlayThrough(tripLevel);
        const double beforeTrips = Probe::ResidentMegabytes();
        // The trips win nothing, so all hundred open the same level. Growth over the first 30 is
        // printed without a target; the limit applies to what the next 70 add.
        run.RoundTrips(30);
        const double thirtyTrips = Probe::ResidentMegabytes();
        run.RoundTrips(70);
        const double hundredTrips = Probe::ResidentMegabytes();
        run.PlayThrough(lastLevel);
        PrintFrames(run);
        PrintRatio(QString("Memory after level %1 / level %2").arg(lastLevel).arg(EarlyLevel),
                   Probe::ResidentMegabytes(), earlyMemory, 1.05, "MB");
        PrintRatio(QString("Memory after 100 trips to level %1 and back / 30").arg(tripLevel + 1), hundredTrips,
                   thirtyTrips, 1.01, "MB");
        // Growth of 1.4 MB over the 70 trips prints as 20.5 KB for each.
        Print("  the same, each trip after the 30th",
              QString::asprintf("%.1f KB", (hundredTrips - thirtyTrips) * 1024 / 70));
        Print("  the first 30 trips", QString::asprintf("%.1f MB", thirtyTrips - beforeTrips));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "velmorinta-benchmark: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
