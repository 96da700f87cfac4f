/*
 * Rebuilds the overall level number from the stored chapter and level, then reloads the campaign.
 * The mark in Prefs is written last, so an interrupted run starts over.
 */
#include "meta/level_page/campaign_migration.h"

#include "core/hub/game_center.h"
#include "platform/data/prefs.h"
#include "platform/device/log.h"
#include "play/campaign/level_script.h"
#include "play/store/game_store.h"

#include <numeric>

using namespace Platform;

namespace {

constexpr auto MigratedKey = "LevelNewVersion2";
constexpr int LastUnchangedChapter = 3;

void Recount(const LevelStore& campaign)
{
    // Copied out first, so both jumps below get the same values even if the campaign changes in
    // between.
    const int chapter = campaign.LastChapter;
    const int level = campaign.LastLevel;
    if (!campaign.HasChapter(chapter - 1))
        return;

    // Sums the chapters before this one: with lengths 10, 12 and 15, level 6 of chapter 4 becomes
    // 37 + 6 = 43.
    const int before = std::reduce(campaign.ChapterList.begin(), campaign.ChapterList.begin() + chapter - 1);
    Log::Info(QString("Chapter %1: %2 + %3, %4 becomes %5")
                  .arg(chapter)
                  .arg(before)
                  .arg(level)
                  .arg(campaign.LastCurrent)
                  .arg(before + level));
    LevelScript::MainJump(before + level, chapter, level);
    LevelScript::Jump(before + level, chapter, level);
}

} // namespace

void FixedLevels()
{
    if (Prefs::GetInt(MigratedKey) != 0)
        return;

    if (LevelScript::Get().LastChapter > LastUnchangedChapter) {
        Recount(LevelScript::Get());
        GameStore::DeleteStoryQuestionsLevels();
        LevelScript::Load();
    }
    GameCenter::Store::DeleteKey("RandomLevels");
    Prefs::Set(MigratedKey, 1);
}
