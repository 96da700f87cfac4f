#pragma once

#include <QDateTime>
#include <QProcessEnvironment>

#include <map>

/// What the processes reported, by name. Moments are milliseconds from the start of the process.
using Figures = std::map<QString, double>;

struct WindowFigures {
    Figures Bare;
    Figures Game;
    /// The game with the level's still layers drawn as any other items.
    Figures Flat;
};

/// Opens the bare window and the game's by turns, the game on a copy of the save in `dataFolder`, and last the
/// game without its still layers. Start-up times are the best of several runs, which is the least touched by other
/// programs.
WindowFigures MeasureWindows(const QProcessEnvironment& environment, const QString& dataFolder,
                             const QDateTime& now);
