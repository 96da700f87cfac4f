/*
 * Starts the process: reads the options, brings up the runtime, the speaker, the window and the
 * game in that order, then runs the event loop. A fault of the data folder does not stop the
 * start: it is printed, the window still opens to show it, and the exit code reports it. A
 * standard exception on the way, such as that for an unexpected argument, ends in one line on
 * stderr and a failure code.
 */
#include "app/game_session.h"
#include "platform/audio/speaker.h"
#include "platform/desktop/game_window.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cstdio>

namespace {

/// Reads the command line before any window system is asked for, so that --help works without one.
Platform::Runtime::Options ReadOptions(int argc, char** argv)
{
    // Qt allows one application object at a time. This one is gone on return, before `main` makes
    // the QGuiApplication.
    const QCoreApplication application(argc, argv);
    const QCommandLineOption data("data", "Keep the saved game in <DIR>.", "DIR",
                                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption settings("settings", "Lay <FILE> over the shipped settings.", "FILE");

    QCommandLineParser parser;
    parser.setApplicationDescription("A Persian word puzzle game.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({data, settings});
    // Ends the process itself for --help, --version and options it does not know.
    parser.process(application);
    if (!parser.positionalArguments().empty())
        throw std::runtime_error("Unexpected argument " + parser.positionalArguments().front().toStdString());
    return {.DataFolder = parser.value(data), .SettingsFile = parser.value(settings)};
}

} // namespace

int main(int argc, char** argv)
{
    using Platform::Desktop::GameWindow;
    try {
        // Set before `ReadOptions`, because the default data folder is derived from the name.
        QCoreApplication::setApplicationName("velmorinta");
        QCoreApplication::setApplicationVersion(VELMORINTA_VERSION);
        const Platform::Runtime::Options options = ReadOptions(argc, argv);

        GameWindow::ChooseRenderLoop();
        const QGuiApplication application(argc, argv);
        QGuiApplication::setApplicationDisplayName("Velmorinta");
        Platform::Runtime runtime(options);
        if (runtime.Fault()) {
            std::fprintf(stderr, "velmorinta: %s\n", runtime.Fault()->what());
            std::fflush(stderr);
        }
        Platform::Speaker speaker;
        GameWindow window(runtime);
        // Declared last and so destroyed first, while the window, the speaker and the runtime
        // still exist.
        const GameSession game(window, runtime.Fault());
        window.show();
        const int code = QGuiApplication::exec();
        return runtime.Fault() ? EXIT_FAILURE : code;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "velmorinta: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
