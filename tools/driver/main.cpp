/*
 * Reads the command line, then plays the game by lines from standard input, writing one line of
 * JSON for each line that is not empty. Failures of single commands are answered by the driver and
 * the loop goes on to the end of the input; what throws outside them ends the process with a
 * message and a failure code.
 */
#include "driver/driver.h"
#include "driver/world.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

namespace {

Sandbox::Options ReadOptions()
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays Velmorinta offscreen by commands on standard input.");
    parser.addHelpOption();
    parser.addOptions({
        {"data", "Keep the saved game in <DIR>.", "DIR"},
        {"server-data", "Keep the server's state in <DIR>.", "DIR"},
        {"settings", "Use the settings in <FILE>.", "FILE"},
        {"now", "Start at <TIME>, such as 2025-03-03T14:37:10.", "TIME"},
        {"seed", "Seed all randomness with <N>.", "N", "1"},
        {"size", "Make the window <WxH> pixels.", "WxH", "540x960"},
    });
    // Exits the process by itself on `--help` or an unknown option, and needs the application
    // object to exist.
    parser.process(*QCoreApplication::instance());

    bool seedIsNumber = false;
    const QString size = parser.value("size");
    Sandbox::Options options{
        .DataFolder = parser.value("data"),
        .ServerFolder = parser.value("server-data"),
        .SettingsFile = parser.value("settings"),
        .Now = parser.isSet("now") ? ParseMoment(parser.value("now")) : QDateTime(),
        .Seed = parser.value("seed").toUInt(&seedIsNumber),
        .Size = {size.section('x', 0, 0).toInt(), size.section('x', 1).toInt()},
    };
    // `540x960` gives 540 and 960. In `540` the part after the `x` is missing and reads as 0, so
    // the size is empty and refused, as is any side that is not a number.
    if (options.DataFolder.isEmpty() || !seedIsNumber || options.Size.isEmpty())
        throw std::invalid_argument("--data is required, --seed is a whole number and --size is like 540x960");
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    Sandbox::PrepareProcess();
    const QGuiApplication application(argc, argv);
    try {
        // Made after the application and destroyed before it, as its window needs.
        Driver driver(ReadOptions());
        for (std::string line; std::getline(std::cin, line);) {
            // Flushed each time, because a program at the other end of a pipe may wait for this
            // answer before it sends the next command.
            if (!line.empty())
                std::cout << DumpJson(driver.Run(QString::fromStdString(line))).toStdString() << '\n' << std::flush;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "velmorinta-drive: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
