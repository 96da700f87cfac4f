/*
 * Runs the menu's free and golden wheels, from opening a panel to paying the prize. Both wheels
 * report to RewardCallback, which counts the spin in the stored Spinners record, measures the rest
 * again and starts CollectRewards to pay the prize and reopen a face. Bought spins take another
 * way in: they are stored as a debt, and SpinWhatIsOwed works it off whenever the menu is free.
 * MODE, SpinnerActive and modeForce_ are static, so they outlive the scene.
 */
#include "meta/wheel/spinner_manager.h"

#include "core/cloud/game_cloud.h"
#include "core/ports/payments_port.h"
#include "core/server/server_events.h"
#include "core/store/store_gateway.h"
#include "core/time/game_time.h"
#include "core/utility/text_tools.h"
#include "meta/menu/menu_manager.h"
#include "meta/notifications/notification_call.h"
#include "meta/ports/storefront_port.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/device/log.h"
#include "play/campaign/win_flags.h"
#include "play/currency/currency_center.h"
#include "ui/back_key/escape_manager.h"
#include "ui/effects/puzzle_collect.h"
#include "ui/panels/panel_fades.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

using namespace Platform;
using Game::Utility::TimeNow;
namespace CurrencyCenter = Game::MyGame::CurrencyCenter;

namespace {

constexpr int GoldSpinProduct = 13;
constexpr int NeverAVideo = 999999;
constexpr int CloudUploadDelay = 2;
/// Mirrored in the profile, as the coins are: the purchase is spent once the spin is owed, so a start that goes on
/// from the profile must owe it too.
constexpr auto OwedSpinsKey = "GoldSpinsOwed";

int OwedSpins()
{
    return std::max(Prefs::GetInt(OwedSpinsKey), 0);
}

void SetOwedSpins(int count)
{
    Game::Store::GameStore::WriteValue(OwedSpinsKey, std::max(count, 0));
}

bool IsPremium()
{
    return Port<PaymentsPort>()->IsPremium();
}

} // namespace

void SpinnerManager::OnCreated()
{
    Core = this;

    const auto setUp = [this](SpinScript* wheel, SpinnerType mode, std::vector<CurrencyGame> prizes) {
        wheel->Mode = mode;
        wheel->SetRewards(std::move(prizes));
        wheel->RewardCallback = std::bind_front(&SpinnerManager::RewardCallback, this);
    };
    const auto prizes = Resources::Table<WheelPrizes>("wheels");
    setUp(FreeSpinner(), SpinnerType::Normal, prizes.Free);
    setUp(GoldenSpinner(), SpinnerType::Gold, prizes.Golden);
}

void SpinnerManager::OnStart()
{
    // A forced choice may be left over from an earlier menu scene, since the field is static.
    modeForce_ = SpinnerType::Normal;
    GlodenTimer();
    // Picks up spins that were bought in another scene or before a restart.
    StartOwedSpins();
}

void SpinnerManager::OnFrame()
{
    // Closing is noticed by looking at the panels each frame, so the menu's top returns whichever
    // way a panel was closed.
    if (isOpen_ && !FreeSpinner()->Panel()->isVisible() && !GoldenSpinner()->Panel()->isVisible()) {
        isOpen_ = false;
        MenuManager::PlayMenuTop("Show");
    }
}

void SpinnerManager::Activate(bool isActive)
{
    SpinnerActive = isActive;
    // The trusted time may have arrived since the rest was last measured.
    GlodenTimer();
    SetSpinnerIcon(isActive);
}

void SpinnerManager::GlodenTimer()
{
    const Spinners record = Spinners::Load();
    const DateTime now = TimeNow();
    // This overwrites a golden face that was picked by hand: the stored record decides again.
    MODE = record.IsGloden(now) ? SpinnerType::Gold : SpinnerType::Normal;
    SetSmallTimer(MODE == SpinnerType::Gold);
    Timer()->Setup(0, record.RestEnd(now));
}

void SpinnerManager::OnClockCallback()
{
    MODE = SpinnerType::Normal;
    SetSpinnerIcon(SpinnerActive);
    SetSmallTimer(false);
    SetGoldenTimer(false);
}

void SpinnerManager::OpenSpinner()
{
    if (!SpinnerActive || WinFlags::VictoryChapter)
        return;
    OpenSpinner(false);
    GameSound::PlaySFX(MODE == SpinnerType::Gold ? OpenGoldenSpinner() : OpenNormalSpinner());
}

void SpinnerManager::OpenSpinner(bool onlyRefresh)
{
    if (!SpinnerActive)
        return;
    if (onlyRefresh)
        RefreshLabels();
    else
        ShowFace(MODE);
    // Comes after ShowFace, which has just used MODE and refreshed GoldenTimer. A hand-picked
    // golden face lasts for this opening, unless a rest is running, when golden is the right face
    // anyway.
    if (modeForce_ == SpinnerType::Gold && !GoldenTimer())
        modeForce_ = MODE = SpinnerType::Normal;
}

void SpinnerManager::RefreshLabels()
{
    const Spinners record = Spinners::Load();
    SetGoldenTimer(record.IsGloden(TimeNow()));
    SetFreeNumber(
        QString("<color=yellow><size=100>%1</size></color> بار رایگان!").arg(record.FreeSpinsShown(IsPremium())));

    const qint64 price = Port<StorefrontPort>()->GetPrice(GoldSpinProduct);
    SetGoldenPrice(price > 0 ? Game::Utility::FormatNumberWithCommas(price) : QString());
}

void SpinnerManager::ShowFace(SpinnerType face)
{
    RefreshLabels();
    MenuManager::PlayMenuTop("Hide");
    isOpen_ = true;
    // Both panels are hidden first, so that switching faces never leaves the two open together.
    PanelFades::Hide(FreeSpinner()->Panel());
    PanelFades::Hide(GoldenSpinner()->Panel());

    const bool isGold = face == SpinnerType::Gold;
    SpinScript* wheel = isGold ? GoldenSpinner() : FreeSpinner();
    // The free wheel gets no spin without a video, and the golden one practically never asks for
    // one. The call also lifts the lock that OpenGolden puts on the free wheel.
    wheel->AllowSpins(isGold ? NeverAVideo : 0);
    MessageManager::OpenPanel(wheel->Panel());
    ServerEvents::SendEvents(GA_EventType::Popup, isGold ? "SPINNER_GOLD" : "SPINNER_NORMAL");
}

void SpinnerManager::OpenGoldenForce()
{
    if (!SpinnerActive)
        return;
    ServerEvents::SendEvents(GA_EventType::Popup, "SPINNER_GOLD_CHOICE");
    modeForce_ = MODE = SpinnerType::Gold;
    OpenGolden();
}

Task<> SpinnerManager::OpenGolden()
{
    // Locked first, so that a tap during the pauses cannot start a spin on a panel that is
    // closing.
    FreeSpinner()->SetSpinUnlocked(false);
    co_await Delay(50ms);
    GameSound::PlaySFX(SoundPlayer::MENU_CLOSE);
    FreeSpinner()->Close();

    co_await Delay(50ms);
    OpenSpinner();
    GameSound::PlaySFX(OpenGoldenSpinner());
}

void SpinnerManager::PaymentGolden()
{
    if (SpinnerActive)
        Port<StorefrontPort>()->Call(GoldSpinProduct);
}

void SpinnerManager::OweGoldSpin()
{
    // Touches only the store, so it also works where no menu scene exists.
    SetOwedSpins(OwedSpins() + 1);
}

void SpinnerManager::GoldSpin()
{
    // Outside the menu the debt simply stays stored, and OnStart of the next menu scene takes it
    // up.
    if (Core)
        Core->StartOwedSpins();
    else
        MessageManager::Print("گردونه طلایی در منوی بازی منتظر توست", 3s);
}

void SpinnerManager::StartOwedSpins()
{
    // One loop is enough: it reads the count again on each pass, so a spin bought meanwhile is
    // included.
    if (!owedSpins_.IsRunning())
        owedSpins_ = SpinWhatIsOwed();
}

Task<> SpinnerManager::SpinWhatIsOwed()
{
    // The count goes down in RewardCallback, not here. A spin that did not take place leaves the
    // debt as it was, and the loop tries again.
    while (OwedSpins() > 0) {
        // Also lets the menu's start-up, which begins in the same frame as the wheel, mark itself busy.
        co_await Delay(100ms);
        co_await WaitUntil([this] { return CanStartOwedSpin(); });

        const QQuickItem* panel = GoldenSpinner()->Panel();
        // A panel that is still fading counts as closed and is shown anew; one that is fully open
        // is spun in place.
        if (!panel->isVisible() || panel->opacity() < 1) {
            const Hold backKey = EscapeManager::Pause();
            const Hold clicks = MessageManager::BlockClicks();
            ShowFace(SpinnerType::Gold);
            GameSound::PlaySFX(OpenGoldenSpinner());
            co_await Delay(600ms);
        }
        co_await GoldenSpinner()->Spin();
    }
}

bool SpinnerManager::CanStartOwedSpin() const
{
    // Both wheels must be armed, the last prize collected and no message open. The menu's own
    // business matters only while no wheel panel is open.
    return FreeSpinner()->IsArmed() && GoldenSpinner()->IsArmed() && !collection_.IsRunning() &&
           !MessageManager::IsOpen() && (isOpen_ || !MenuManager::IsBusy());
}

void SpinnerManager::RewardCallback(SpinnerType mode, const CurrencyGame& prize)
{
    const bool isBought = mode == SpinnerType::Gold;
    Log::Info(QString("RewardCallback = %1 , %2 , Mode = %3")
                  .arg(NameOf(prize.Type), QString::number(prize.Number), isBought ? "Gold" : "Normal"));
    // A golden prize is paid even if the wheel has since become unavailable, because it was
    // bought; a free one is dropped. The debt is settled only now that the wheel has stopped, so a
    // spin cut short is still owed.
    if (isBought)
        SetOwedSpins(OwedSpins() - 1);
    else if (!SpinnerActive)
        return;

    Spinners record = Spinners::Load();
    if (record.Count(mode, IsPremium(), TimeNow()))
        NotificationCall::SpinnerTimer(static_cast<int>(Spinners::GOLDEN_TIME / 1s));
    record.Save();
    // Needs the record saved first, because it loads it from the store again.
    GlodenTimer();
    collection_ = CollectRewards(prize);
}

Task<> SpinnerManager::CollectRewards(CurrencyGame prize)
{
    // Booked before the first wait, so the prize does not depend on the window being closed.
    CurrencyCenter::SetCurrency(prize.Type, prize.Number);
    auto coins = std::make_unique<OwedCoins>(prize.Type == CurrencyType::Coins ? prize.Number : 0);

    co_await Delay(500ms);
    Game::Cloud::GameCloud::Instance()->CustomCheckpoint(CloudUploadDelay);
    const Task<> window = MessageManager::ShowReward({
        .Background = CurrencyItems::BackgroundBlue,
        .Text = "تبریک\nجایزه گردونه را گرفتی",
        .BigRewards = {{prize.Icon, prize.Number}},
        .Button = "دریافت",
    });
    // The coins fly while the window is up; a prize of another currency passes an amount of 0.
    CurrencyCenter::FlyCoins(std::move(coins));
    co_await window;

    // MODE was measured again after the spin, so this opens the golden face if a rest has begun
    // and the free one if not.
    if (SpinnerActive)
        co_await OpenGolden();
    else
        GoldenSpinner()->Close();
}

Task<bool> SpinnerManager::Collect(QQmlComponent* source, QPointF position, QQuickItem* target, QString sound)
{
    co_await PuzzleCollect::Generate(source, position, this)->FlyTo(target, 300ms, 1s, 1);
    // Sounds on arrival, as the flight has been awaited.
    GameSound::PlaySFX(sound);
    co_return true;
}
