#include "server/local_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <iostream>

namespace {

/// Blocks the signals that end the server, also in the threads started later, so that main can wait for them.
sigset_t BlockStopSignals()
{
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    return stops;
}

void Print(const std::string& line)
{
    std::cout << line << '\n' << std::flush;
}

void Require(bool holds, const char* problem)
{
    if (!holds)
        throw std::invalid_argument(std::string(problem) + "; see --help");
}

} // namespace

int main(int argc, char** argv)
try {
    const sigset_t stops = BlockStopSignals();
    const QCoreApplication application(argc, argv);
    const QString content = QCoreApplication::applicationDirPath() + "/content";

    QCommandLineParser parser;
    parser.setApplicationDescription("Plays the game's servers on the loopback address until it is interrupted.");
    parser.addHelpOption();
    parser.addOptions({
        {"data", "Where accounts, the outbox and the certificate are kept.", "DIR"},
        {"settings", "The game's settings.", "FILE", content + "/settings.json"},
        {"client-settings", "Where to write, once ready, settings that lead the game to this server.", "FILE"},
        {"port", "The first of four ports; one that is in use gives way to any free one.", "N", "47810"},
        {"now", "Holds the clock at a local time such as 2025-03-03T14:37:10.", "TIME"},
    });
    parser.process(application);

    bool isNumber = false;
    const int port = parser.value("port").toInt(&isNumber);
    const QDateTime now = QDateTime::fromString(parser.value("now"), Qt::ISODate);
    Require(!parser.value("data").isEmpty() && parser.positionalArguments().isEmpty(), "expected --data DIR");
    Require(isNumber && port >= 0 && port <= 65532, "--port is not a port number");
    Require(!parser.isSet("now") || now.isValid(), "--now is not a time");

    LocalServer server({.DataFolder = parser.value("data"),
                        .ContentFolder = content,
                        .SettingsFile = parser.value("settings"),
                        .FirstPort = port,
                        .Print = Print});
    if (now.isValid())
        server.SetNow(now);
    if (parser.isSet("client-settings"))
        server.WriteClientSettings(parser.value("client-settings"));
    Print("The local server is ready. Mail that it sends appears here.");

    int stop = 0;
    sigwait(&stops, &stop);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "velmorinta-server: " << error.what() << '\n';
    return 1;
}
