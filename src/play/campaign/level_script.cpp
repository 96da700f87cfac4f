/*
 * Keeps one campaign record for the whole process and passes wins and jumps on to it. The record
 * is made on first use, through Record. The hub's copies of the level numbers are refreshed by
 * Load and whenever a scene has loaded, so between those they can lag behind the record.
 */
#include "play/campaign/level_script.h"

#include "core/hub/game_center.h"
#include "core/server/server_events.h"
#include "core/store/game_profile.h"
#include "platform/data/resources.h"
#include "platform/device/app_events.h"
#include "platform/scene/scenes.h"

using namespace Platform;

namespace LevelScript {
namespace {

constexpr auto RecordKey = "LevelData";

std::optional<LevelStore> record;

LevelStore& Record()
{
    if (!record)
        Create();
    return *record;
}

void Publish()
{
    GameCenter::Level = Record().Current;
    GameCenter::LastLevel = Record().LastCurrent;
}

} // namespace

void Guard()
{
    Game::Store::GameProfile::Guard(RecordKey, [](const Prefs::Value& value) {
        const auto* text = std::get_if<QString>(&value);
        return text && LevelStore::IsSound(*text);
    });
}

void Create()
{
    // Connected only while there is no record, so calling Create again replaces the record without
    // adding a second Publish for each scene.
    if (!record)
        QObject::connect(AppEvents::Instance(), &AppEvents::SceneLoaded, Publish);
    // Must come before Load, which asks Record for the object; without one, Record would call
    // Create again without end.
    record.emplace(RecordKey, Resources::Text("LEVELS/PUZZLE_LEVELS").value().split(','));
    Load();
}

const LevelStore& Load()
{
    Record().Load();
    Publish();
    return Record();
}

const LevelStore& Get()
{
    return Record();
}

bool NextLevel()
{
    // A cloud restore may have replaced the stored record during the level, and a win must not write over it.
    Record().Load();
    return Record().Save(true);
}

void Save()
{
    Record().Save();
}

void Jump(int current, int chapter, int level)
{
    LevelStore& store = Record();
    // The numbers are raised to at least 1, so Jump(0, 0, 0) means level 1 of chapter 1.
    chapter = std::max(chapter, 1);
    if (!store.HasChapter(chapter))
        return;
    store.Current = std::max(current, 1);
    store.Chapter = chapter;
    store.Level = std::max(level, 1);
    store.MaxLevelsInChapter = store.LevelsIn(chapter);
    store.Save();
}

void MainJump(int current, int chapter, int level)
{
    LevelStore& store = Record();
    if (!store.HasChapter(chapter))
        return;
    store.LastCurrent = current;
    store.LastChapter = chapter;
    store.LastLevel = level;
    store.MaxLevelsInChapter = store.LevelsIn(chapter);
    store.Save();
}

Task<> SetAdvanceLevel(int levelNumber)
{
    ServerEvents::IsLoad(true);
    // A level that does not exist leaves the record unsaved, yet the scene is loaded again either
    // way.
    if (Record().MoveTo(levelNumber))
        Save();
    co_await NextFrame();
    ServerEvents::IsLoad(false);
    if (Scenes::Core)
        Scenes::Core->Load(Scenes::Core->ActiveIndex());
}

} // namespace LevelScript
