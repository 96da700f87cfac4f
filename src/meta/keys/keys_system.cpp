/*
 * Shows won levels as keys that fill a bar, and opens the chests that full bars earn. InitKeys
 * rebuilds amount_ from the level number and the stored count of chests, and CollectKey adds the
 * key of a fresh win. The chest screen's credited signal runs TakeChests, and its callback runs
 * OpenBoxesReward to move the bar on.
 */
#include "meta/keys/keys_system.h"

#include "core/hub/game_center.h"
#include "core/utility/text_tools.h"
#include "platform/device/log.h"
#include "play/campaign/level_script.h"
#include "play/campaign/win_flags.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

namespace {

constexpr auto CollectKeyName = "KeyBar";
constexpr double KeysPerSecond = 5;

} // namespace

void KeysSystem::OnCreated()
{
    connect(ChestScreen(), &LevelReward::credited, this, &KeysSystem::TakeChests);
}

void KeysSystem::InitKeys()
{
    // At level 8 seven levels are won. If the last win is still to be collected, 6 keys go in here
    // and CollectKey adds the seventh.
    const int keys = std::max(LevelScript::Get().Current - 1, 0) - (WinFlags::VictoryLevel ? 1 : 0);
    amount_ = KeyBank(keys, GameCenter::Store::LoadGame(CollectKeyName, 0));
    PickupKey(0);
    KeyRewardCheck();
}

Task<> KeysSystem::PickupKey(int number)
{
    if (number > 0) {
        const int before = amount_.Current();
        amount_.Set(number);
        ShowCount(before);
        co_await FillTo(amount_.Current(), KeysPerSecond);
    }
    SetBar(amount_.Current());
    ShowCount(amount_.Current());
}

void KeysSystem::ShowCount(int keys)
{
    SetBarSize(amount_.Max());
    SetNumber(Game::Utility::CountText(keys, amount_.Max()));
}

Task<> KeysSystem::CollectKey()
{
    co_await Collect(0);
    co_await Delay(100ms);
    Root()->Play("LetterBlock_Confirm");
    co_await Delay(100ms);
    // Not awaited, so the sound plays along with the fill. The key enters amount_ before the
    // filling starts, so KeyRewardCheck below does not depend on the animation's end.
    PickupKey(1);
    GameSound::PlaySFX(CounterSound());
    co_await Delay(500ms);
    KeyRewardCheck();
}

void KeysSystem::CollectChest()
{
    if (amount_.IsReward()) {
        ChestScreen()->Startup([this](bool) { OpenBoxesReward(); });
        MessageManager::OpenPanel(ChestScreen());
        return;
    }

    // The level that brings the last missing key: at level 8 with 2 of 5 keys it is 8 + 5 - 2 - 1
    // = 10, since levels 8, 9 and 10 bring three.
    const int level = LevelScript::Get().Current + amount_.Max() - amount_.Current() - 1;
    MessageManager::Dialog({
        .TOPIcon = Chest(),
        .Title = "پاداش مرحله",
        .LightText = "برای باز شدن، مرحله " + QString::number(level) + " را تمام کنید!",
        .DarkText = "صندوقچه شانس",
        .Verify = "قبول",
        .Scale = 1200,
    });
}

void KeysSystem::TakeChests()
{
    amount_.SetCollect();
    // Saved at once, so that the next InitKeys does not offer the same chests again.
    GameCenter::Store::SaveGame(CollectKeyName, amount_.Collects());
}

void KeysSystem::OpenBoxesReward()
{
    Platform::Log::Info("OpenBoxesReward");
    // Leaves a full bar only if TakeChests has run; until then its reward still waits and the bar
    // stays.
    amount_.Set(0);
    PickupKey(0);
    KeyRewardCheck();
}
