/*
 * Starts the window programs as child processes, one after another, and reads their "NAME VALUE"
 * lines into maps. The bare window and the game take turns and keep the least value of each
 * figure; the flat run happens once, at the end. A run that fails throws, with the child's error
 * output in the message, and no figures are returned.
 */
#include "benchmark/window_runs.h"

#include "benchmark/probe.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

Figures Run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    constexpr int PatienceMs = 600'000;
    QProcess process;
    process.setProcessEnvironment(environment);
    const double start = Probe::Now();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    // A false result covers both a program that could not start and one still running after ten
    // minutes.
    if (!process.waitForFinished(PatienceMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed\n" +
                                 process.readAllStandardError().toStdString());

    Figures figures;
    while (process.canReadLine()) {
        const QString line = process.readLine().trimmed();
        const QString name = line.section(' ', 0, 0);
        // Names ending in "Frame" are moments on the shared clock: started at 5000 and reported at
        // 5400, firstFrame becomes 400. The match heeds case, so durations such as typing.frame
        // stay as they are, and so does firstFrame.work.
        figures[name] = line.section(' ', 1).toDouble() - (name.endsWith("Frame") ? start : 0);
    }
    return figures;
}

void CopySave(const QString& from, const QString& to)
{
    // Subfolders are not copied, which is why the game is given the settings file in the original
    // folder.
    for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files)) {
        if (file.fileName() != "lock")
            QFile::copy(file.filePath(), to + '/' + file.fileName());
    }
}

void KeepLeast(Figures& least, const Figures& figures)
{
    // Each figure is judged by itself, so the kept values may come from different runs.
    for (const auto& [name, value] : figures)
        least[name] = least.contains(name) ? std::min(least[name], value) : value;
}

} // namespace

WindowFigures MeasureWindows(const QProcessEnvironment& environment, const QString& dataFolder,
                             const QDateTime& now)
{
    constexpr int Starts = 3;
    WindowFigures best;
    for (int start = 1; start <= Starts; ++start) {
        const QTemporaryDir save;
        // A new copy for each start, so that nothing one game saves changes the next one's start.
        CopySave(dataFolder, save.path());
        const QStringList game{save.path(), dataFolder + "/server/client-settings.json", now.toString(Qt::ISODate)};
        // Only the last start goes on to the long measurements; the earlier ones end after the
        // first frames.
        const QStringList extent = start < Starts ? QStringList{"--start-only"} : QStringList();
        KeepLeast(best.Bare, Run("velmorinta-bare-window", extent, environment));
        KeepLeast(best.Game, Run("velmorinta-game-window", game + extent, environment));
    }
    const QTemporaryDir save;
    CopySave(dataFolder, save.path());
    const QStringList flat{save.path(), dataFolder + "/server/client-settings.json", now.toString(Qt::ISODate),
                           "--flat"};
    for (const auto& [name, value] : Run("velmorinta-game-window", flat, environment)) {
        // The flat run's start-up figures carry no prefix and are dropped. The others lose it, so
        // flat.level.frame is found as level.frame, the name it has in Game.
        if (name.startsWith("flat."))
            best.Flat[name.mid(5)] = value;
    }
    return best;
}
