#include "packer/pack.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv)
try {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication::setDesktopSettingsAware(false);
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Packs the game's content and checks it.");
    parser.addHelpOption();
    parser.addPositionalArgument("SOURCE", "The content folder.");
    parser.addPositionalArgument("OUTPUT", "The folder to bring up to date.");
    parser.addPositionalArgument("DICTIONARY", "A Persian spelling dictionary, one word a line.");
    parser.process(application);
    const QStringList paths = parser.positionalArguments();
    if (paths.size() != 3)
        parser.showHelp(2);

    const QDir content(paths[0]);
    const QStringList problems =
        Packer::Pack({content, content.filePath("settings.json"), paths[2]}, QDir(paths[1]));
    for (const QString& problem : problems)
        std::cerr << problem.toStdString() << '\n';
    return problems.isEmpty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "velmorinta-pack: " << error.what() << '\n';
    return 1;
}
