/*
 * Runs a ladder of stages, each a number of levels to win against a clock, with chests as rewards
 * and a weekly restart. Setup is the centre: it loads the store, lets CheckWeekly clear it,
 * derives challenge_ and winnerTimerUnlock_, and has WinnerUpdate draw the result. The start, the
 * arrival of trusted time and both openings go through it, so the panel opens on current state.
 * OnReward clears the stored reward, pays it and returns through Reopen.
 */
#include "meta/ladder/game_winner.h"

#include "core/hub/game_center.h"
#include "core/time/game_time.h"
#include "core/utility/text_tools.h"
#include "meta/menu/panel_waits.h"
#include "platform/data/resources.h"
#include "play/campaign/level_script.h"
#include "play/campaign/win_flags.h"
#include "play/currency/currency_center.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

namespace Game::MyGame {
namespace {

constexpr auto WeekEndKey = "WeeklyChallenge";
// The places of the two countdowns in Timer(): the week's end and the stage's deadline.
constexpr int WeekCountdown = 0;
constexpr int StageCountdown = 1;

} // namespace

void GameWinner::OnCreated()
{
    Core = this;
    isAdded_ = false;
    challenge_ = {};
    winnerData_ = Platform::Resources::Table<GameWinnerData>("winner_ladder");
}

void GameWinner::OnStart()
{
    // The sentence names the minutes left, so it follows the stage's clock.
    connect(&Timer()->Settings(StageCountdown), &Events::TimeWatchSettings::textChanged, this, [this] {
        if (winnerTimerUnlock_)
            SetText(Sentence());
    });
    // Judged at the start; Setup, both openings, RestartValue and OnReward do nothing while it is
    // false.
    winnerUnlock_ = LevelScript::Get().Current >= LEVEL_UNLOCK;
    SetIcon(winnerUnlock_);
    Setup();
    if (winnerUnlock_ && !GameCenter::GameDate.Active)
        SetupOnTrustedTime();
}

Task<> GameWinner::SetupOnTrustedTime()
{
    // The Setup in OnStart could not end a week on the device's date, so it runs again once the
    // trusted time is there.
    co_await WaitUntil([] { return GameCenter::GameDate.Active; });
    Setup();
}

void GameWinner::Setup()
{
    if (!winnerUnlock_)
        return;
    const WinnerStore store = CheckWeekly(Load());
    // Only the first Setup saves here; later ones leave the store alone unless a new week clears
    // it.
    if (!std::exchange(isSetupStore_, true))
        Save(store);

    challenge_ = {};
    challenge_.Get(std::max<qint64>(store.Elapsed, 1), store.Reward > 0);
    // A filled stage has no deadline left to miss, whatever the clock says.
    winnerTimerUnlock_ = store.Reward <= 0 && !IsFinished();
    if (winnerTimerUnlock_)
        Timer()->Setup(StageCountdown, Utility::DateParse(store.Date));
    WinnerUpdate();
}

WinnerStore GameWinner::CheckWeekly(WinnerStore store)
{
    if (!WeeklySupport())
        return store;
    // The device's own date may be wrong: it can begin the very first week, but never ends one.
    const bool canTell = GameCenter::GameDate.Active || GameCenter::Store::LoadGame(WeekEndKey, "").isEmpty();
    // The order matters: while the date cannot be relied on, IsANewWeek is not called at all and
    // the running week stays as it is.
    if (canTell && Utility::IsANewWeek(WeekEndKey, DayOfWeek::Saturday)) {
        store = {};
        Save(store);
    }
    Timer()->Setup(WeekCountdown, Utility::DateParse(GameCenter::Store::LoadGame(WeekEndKey, "")));
    return store;
}

void GameWinner::OpenUser()
{
    if (!winnerUnlock_ || WinFlags::VictoryChapter)
        return;
    Setup();
    MessageManager::OpenPanel(Panel());
    OnEvents("OPEN_USER");
}

// Unlike OpenUser, this also opens while VictoryChapter is set, so Reopen works then too.
void GameWinner::OpenAuto()
{
    if (!winnerUnlock_)
        return;
    Setup();
    MessageManager::OpenPanel(Panel());
    OnEvents("OPEN_AUTO");
}

void GameWinner::Close()
{
    MessageManager::ClosePanel(Panel());
    GameSound::PlaySFX(SoundPlayer::MENU_CLOSE);
}

Task<> GameWinner::Reopen()
{
    Close();
    co_await UntilHidden(Panel());
    OpenAuto();
}

Task<> GameWinner::RestartValue()
{
    if (!winnerUnlock_)
        co_return;
    RestartStore(false);
    co_await Delay(200ms);
    // An open panel goes through Reopen and so through a whole Setup; a hidden one is only
    // redrawn, and gets its Setup when next opened.
    if (Panel()->isVisible())
        co_await Reopen();
    else
        WinnerUpdate();
    OnEvents("RESTART_TIME");
}

Task<> GameWinner::OnReward()
{
    if (!winnerUnlock_)
        co_return;

    // Cleared in the frame that pays it, so that leaving with the window open cannot pay it again.
    WinnerStore store = Load();
    // Reward holds 1 + the stage earned: 1 is the opening prize, stage 0, and 3 is stage 2. With 0
    // the stage is -1: nothing is paid, but the panel still reopens and the signal goes out.
    const int stage = std::exchange(store.Reward, 0) - 1;
    blockLevel_ = 0;
    Save(store);
    challenge_.Get(std::max<qint64>(store.Elapsed, 1), false);
    SetHasChest(false);

    if (stage >= 0) {
        const QString name = stage == 0 ? QString("شروع") : "سطح " + QString::number(stage);
        co_await CurrencyCenter::RewardBox(BundleOf(winnerData_.GetCurrentData(stage).Key),
                                           QString("جایزه %1\nدریافت شد").arg(name), "دریافت",
                                           CurrencyItems::BackgroundBlue);
        OnEvents(stage == 0 ? QString("REWARD_STAGE_BEGIN") : QString("REWARD_STAGE_%1").arg(stage));
    }
    co_await Reopen();
    emit newLevelUnlockEvent();
}

void GameWinner::WinnerUpdate()
{
    const bool hasChest = lastStore_.Reward > 0;
    if (challenge_.Current == challenge_.Max && !hasChest)
        challenge_.Get(lastStore_.Elapsed, false);

    Bar()->SetValue(static_cast<double>(challenge_.Current), static_cast<double>(challenge_.Max));
    Bar()->SetProgress(challenge_.Current < challenge_.Max
                           ? Game::Utility::CountText(challenge_.Current, challenge_.Max)
                           : QString("آفرین بردی!"));
    SetLevel(QString("سطح\n<size=70>%1</size>").arg(challenge_.Id));
    SetHourTime(winnerTimerUnlock_);
    SetBeforeTimer(hasChest ? "<color=yellow>جـایزه</color>" : "آماده");
    SetHasChest(hasChest);
    SetText(Sentence());
    ShowTip();

    // A waiting chest shows what it will pay, by the same Reward - 1 as in OnReward; otherwise the
    // present stage's prize is shown. An entry without an icon leaves the previous one up.
    const auto& chest = winnerData_.GetCurrentData(hasChest ? lastStore_.Reward - 1 : challenge_.Id);
    if (!chest.Icon.isEmpty())
        SetChestIcon(chest.Icon);
    SetRewards(RewardLinesOf(chest.Key));
}

void GameWinner::ShowTip()
{
    // Elapsed runs one ahead of the levels won: up to 1 means none, 2 means one. At 2 with no
    // reward waiting, the general tip shows.
    if (lastStore_.Elapsed <= 1) {
        SetTipsText("هنوز مرحله\u200Cای <color=green>برنده</color> نشدی!");
        SetTextLevel("جایزه شروع");
    } else if (lastStore_.Elapsed == 2 && lastStore_.Reward > 0) {
        SetTipsText("<color=green>یک</color> مرحله برنده شدی!");
        SetTextLevel("جایزه شروع");
    } else {
        SetTipsText("اگر زمان تموم بشه مراحل طی\u200Cشده رو از دست می\u200Cدی!");
        SetTextLevel(QString("جوایز سطح %1").arg(challenge_.Id));
    }
}

QString GameWinner::Sentence() const
{
    const TimeSpan time = IsFinished() ? TimeSpan(challenge_.MaxTime()) : Timer()->Settings(StageCountdown).Get();
    // Rounded to the nearest minute but never below 1: 100 seconds give 2, and 20 seconds give 1.
    const auto minutes = std::max(std::chrono::round<std::chrono::minutes>(std::chrono::abs(time)), 1min);
    // With 3 of 5 levels won, 2 are left. With all 5 won the sentence names 5 again, to match the
    // full time that a finished stage gets above.
    const qint64 left = challenge_.Max - challenge_.Current;
    return GetText()
        .replace("AA", QString("%1 دقیقه").arg(minutes.count()))
        .replace("BB", QString("%1 مرحله").arg(left > 0 ? left : challenge_.Max));
}

// Returns a copy for Sentence to fill in, so the shared wording keeps its AA and BB for the next
// call.
QString GameWinner::GetText()
{
    // One wording for the whole run. "AA" stands for the time and "BB" for the levels.
    static const QString MyText =
        GameCenter::Shuffle(QStringList{
                                "زود باش! BB رو تو AA تموم کن و جایزه\u200Cهای محشر رو درو کن!",
                                "یه عالمه جایزه تو راهه! فقط کافیه BB رو تو AA بترکونی!",
                                "فقط AA وقت داری! BB رو تموم کن، ببین چه جایزه\u200Cهایی "
                                "منتظرته!",
                                "وقت تنگه! فقط AA فرصت داری! BB رو رد کنی و جایزه\u200Cهای "
                                "دلخواهت "
                                "رو "
                                "ببری!",
                            })
            .front();
    return MyText;
}

} // namespace Game::MyGame
