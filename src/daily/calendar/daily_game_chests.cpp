// What the calendar hands out when its page comes up: the star of a won day, and a chest that has fallen due.

#include "daily/calendar/daily_game.h"
#include "daily/calendar/daily_sounds.h"
#include "platform/time/wait.h"
#include "play/currency/currency_center.h"
#include "ui/currency/currency_items.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

namespace NewGame::DailyGame::DailyGame {
namespace {

/// This one is a choice of chests, not coins.
constexpr int PickedChest = 3;

QString RewardText(int chest, const QString& month)
{
    constexpr std::array<const char*, ChestCount> Ordinals{"اول", "دوم", "سوم", "چهارم", "پنجم"};

    const QString title = QString("فصل ") + Ordinals.at(chest) + '\n' + month;
    return QString("جایزه XXXXX دریافت شد").replace("XXXXX", title);
}

} // namespace

Task<> DailyGame::VictoryInit()
{
    co_await Delay(500ms);
    const bool hasWon = std::exchange(STARTUP_VICTORY, false);
    if (hasWon && CALENDAR_LEVEL.MonthKey() == buildDay_.GetNow().MonthKey())
        co_await Calendar()->SetStarAnimation(CALENDAR_LEVEL.Day());

    co_await Delay(10ms);
    if (!Calendar()->Stars().DueChest())
        co_return;
    GameSound::PlaySFX(DailySounds::STAR_CONFIRM);
    co_await Delay(1000ms);
    GameSound::PlaySFX(DailySounds::STAR_VICTORY);
    co_await Delay(300ms);
    co_await CollectCoins();
}

Task<> DailyGame::CollectCoins()
{
    // Meanwhile the player may have turned to another month, or chosen a day whose level would end the chest
    // screen.
    co_await WaitUntil([this] { return !start_.IsRunning(); });
    const std::optional chest = Calendar()->Stars().DueChest();
    if (!chest)
        co_return;

    if (chest == PickedChest) {
        co_await PickChest();
        co_return;
    }
    Calendar()->ConfirmStars(*chest);
    co_await Game::MyGame::CurrencyCenter::RewardBox({.Coins = Calendar()->Reward(*chest)},
                                                     RewardText(*chest, Calendar()->Month()), "دریافت",
                                                     CurrencyItems::BackgroundRed);
}

Task<> DailyGame::PickChest()
{
    // Booked in the commit that pays it, so that quitting before the pick leaves it due.
    connect(
        PuzzleReward(), &LevelReward::credited, this, [this] { Calendar()->ConfirmStars(PickedChest); },
        Qt::SingleShotConnection);

    const auto hasPaid = std::make_shared<bool>(false);
    PuzzleReward()->Startup([hasPaid](bool) { *hasPaid = true; });
    MessageManager::OpenPanel(PuzzleReward());
    co_await WaitUntil([hasPaid] { return *hasPaid; });
}

} // namespace NewGame::DailyGame::DailyGame
