#include "app/game_session.h"

#include "app/wiring/wiring.h"

namespace {

QUrl SceneFile(const QString& name)
{
    return {"qrc:/qt/qml/Velmorinta/App/scenes/" + name + ".qml"};
}

/// In build order: each gate leads to the next, and the level comes right after the menu.
std::vector<Platform::SceneEntry> SceneList()
{
    return {
        {.Name = "terms", .Source = SceneFile("TermsScene"), .Persistent = SceneFile("Shell")},
        {.Name = "language", .Source = SceneFile("LanguageScene")},
        {.Name = "menu", .Source = SceneFile("MenuScene"), .Persistent = SceneFile("Services")},
        {.Name = "level", .Source = SceneFile("LevelScene"), .Persistent = SceneFile("Services")},
    };
}

} // namespace

GameSession::GameSession(QQuickWindow& window) : stage_(window, SceneList())
{
    Wiring::InstallPorts();
    Wiring::RunStartupHooks();
    Platform::Scenes::Core->Load(0);
}
