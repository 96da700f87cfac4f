// The strip of days on DailyPasswordManager's page, with the animations of a win and of a gift.

#include "daily/word_guess/daily_password_manager.h"
#include "daily/word_guess/records/series_rules.h"
#include "platform/scene/items.h"
#include "play/currency/currency_center.h"
#include "ui/sound/game_sound.h"

namespace NewGame::DailyGame::Password {
namespace {

constexpr int MaxList = 30;
/// The days shown before the one on offer.
constexpr int ShowSuccess = 2;

constexpr auto GIFT_START = "sound/STAR_FLY";
constexpr auto GIFT_VICTORY = "sound/UNLOCK";

} // namespace

// Draws the strip, then plays what is due: a waiting gift, or the mark of a day just won. giftDay
// was read before the day rolled over, so it can differ from the current level.
Task<> DailyPasswordManager::UpdateDay(int giftDay)
{
    DrawStrip();
    if (Series().Gift) {
        DayContent* cell = CellOf(giftDay);
        // A gift whose day has no cell on the strip is still paid, just without the animation.
        // CollectGift sets CompletedVictory on this path, as the return below skips the line at
        // the end.
        co_await (cell ? OpenGift(cell, giftDay) : CollectGift(giftDay));
        co_return;
    }

    // After a win the strip stays still, so that MarkWonDay's animation plays on a cell at rest.
    if (!IsPasswordVictory)
        scroll_ = ScrollSetup();
    if (Series().WinUpdate == buildDay_.GetFullParse())
        co_await MarkWonDay();
    CompletedVictory = true;
}

void DailyPasswordManager::DrawStrip()
{
    // Cells are made on the first call and only refilled later.
    while (dayList_.size() < MaxList)
        dayList_.push_back(Instantiate<DayContent>(Day(), Group()));

    const int level = Series().Level;
    const int rewardDay = GAME_SERVER->RewardDay;
    // At level 10 the strip runs from day 8 to day 37. At level 2 the first day would be 0, so it
    // is raised to 1.
    int day = std::max(level - ShowSuccess, 1);
    for (DayContent* cell : dayList_) {
        const bool isGiftDay = SeriesRules::IsGiftDay(day, rewardDay);
        cell->SetIsDay(day);
        // The cycle is counted from zero, hence day - 1; CollectGift passes its day the same way,
        // so the picture and the reward agree.
        cell->SetGiftIcon(SeriesRules::GetLoopLevel(day - 1, rewardDay));
        cell->SetDay(day < level, isGiftDay && day >= level);
        cell->SetIsCurrent(day == level);
        cell->SetVictory(false);
        // A gift day keeps its gift icon even when it is the current day or already behind the
        // player.
        cell->SetIcon(isGiftDay      ? DayContent::GiftDay
                      : day == level ? DayContent::CurrentDay
                      : day < level  ? DayContent::VictoryDay
                                     : DayContent::NormalDay);
        ++day;
    }
    SetStripScroll(0);
}

DayContent* DailyPasswordManager::CellOf(int day) const
{
    const auto cell = std::ranges::find(dayList_, day, &DayContent::IsDay);
    return cell != dayList_.end() ? *cell : nullptr;
}

Task<> DailyPasswordManager::ScrollSetup()
{
    // Aimed beyond the strip's start, so that it arrives there instead of creeping up to it.
    constexpr double Aim = -0.25;

    double position = 0.3;
    SetStripScroll(position);
    co_await GameDelay(0.5s);
    while (position > 0) {
        // The step shrinks as the strip nears its start. At position 0.3 with a frame time of
        // 0.016 the share is 0.016 * 0.3 * 2.5 = 0.012, which moves it to about 0.293. The limit
        // of 1 keeps a long frame from going past Aim.
        const double share = Platform::FrameClock::FrameTime().count() * std::clamp(position, 0.25, 0.75) * 2.5;
        position = std::lerp(position, Aim, std::min(share, 1.0));
        SetStripScroll(std::max(position, 0.0));
        co_await NextFrame();
    }
}

Task<> DailyPasswordManager::OpenGift(DayContent* cell, int day)
{
    cell->SetVictory(true);
    // DrawStrip marks days before the level as passed and without a gift, so the cell is put back
    // to an unopened gift before the animation.
    cell->SetDay(false, true);
    cell->SetIcon(DayContent::GiftDay);
    GameSound::PlaySFX(GIFT_START);
    co_await Delay(500ms);
    cell->Gift()->Play("FadeOut");
    co_await Delay(300ms);
    cell->SetPassed(true);
    co_await Delay(150ms);
    GameSound::PlaySFX(GIFT_VICTORY);
    co_await Delay(300ms);
    // Not awaited: the cell finishes its animation while the reward window is open.
    CollectGift(day);
    co_await Delay(500ms);
    cell->SetVictory(false);
    cell->SetDay(true, false);
}

Task<> DailyPasswordManager::CollectGift(int day)
{
    // Saved in the frame that pays, so that quitting with the window open cannot pay again.
    Series().Gift = false;
    SaveGame(0);

    co_await Game::MyGame::CurrencyCenter::RewardBox(SeriesRules::GetLevelGift(day - 1, GAME_SERVER->RewardDay),
                                                     QString("جایزه روز %1 دریافت شد").arg(day), "دریافت",
                                                     CurrencyItems::BackgroundRed);
    // Set once the reward window is done, not when the gift is paid.
    CompletedVictory = true;
    SendEvent("GIFT_WEEK");
}

Task<> DailyPasswordManager::MarkWonDay()
{
    DayContent* cell = CellOf(Series().Level);
    // The step-by-step change plays only while IsPasswordVictory is set; a later visit on the same
    // day gets the mark after a short pause. Both ways end in the same look.
    if (IsPasswordVictory) {
        co_await Delay(500ms);
        cell->SetDay(false, false);
        cell->SetIcon(DayContent::VictoryDay);
        GameSound::PlaySFX(GIFT_START);
        co_await Delay(500ms);
        cell->SetPassed(true);
        co_await Delay(150ms);
    } else {
        co_await Delay(200ms);
    }
    cell->SetDay(true, false);
}

} // namespace NewGame::DailyGame::Password
