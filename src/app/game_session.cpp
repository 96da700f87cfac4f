#include "app/game_session.h"

#include "app/wiring/wiring.h"
#include "ui/startup/folder_fault_notice.h"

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

GameSession::GameSession(QQuickWindow& window, const std::optional<Platform::Runtime::FolderFault>& fault)
    : stage_(window, fault ? std::vector<Platform::SceneEntry>{{.Name = "fault", .Source = SceneFile("FaultScene")}}
                           : SceneList())
{
    if (fault) {
        // Without a store, nothing of the game may run.
        Game::UI::FolderFaultNotice::Shown = fault->Why;
        Game::UI::FolderFaultNotice::Obstacle = fault->Obstacle;
    } else {
        Wiring::InstallPorts();
        Wiring::RunStartupHooks();
    }
    Platform::Scenes::Core->Load(0);
}
