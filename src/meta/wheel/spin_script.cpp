/*
 * Spins one wheel and reports the prize it stops on. Spin disarms the wheel, plays a video if the
 * free spins are used up, and hands over to SpinNow, which turns the disc frame by frame until
 * WheelReward reads the sector and calls RewardCallback. Setup arms the wheel again. SetRewards
 * must have filled the wheel before a spin, because the sector number is used as the index into
 * rewards_.
 */
#include "meta/wheel/spin_script.h"

#include "core/hub/app_bookkeeping.h"
#include "core/utility/text_tools.h"
#include "platform/device/log.h"
#include "ui/back_key/escape_manager.h"
#include "ui/reward/dialog_reward.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

using namespace Platform;

void SpinScript::OnStart()
{
    disc_.Angle = 10 * Random::Below(0, 36);
    Setup();
}

void SpinScript::SetRewards(std::vector<CurrencyGame> rewards)
{
    rewards_ = std::move(rewards);
    disc_.Sectors = static_cast<int>(rewards_.size());

    QVariantList sectors;
    for (int sector = 0; const CurrencyGame& prize : rewards_)
        sectors.append(
            QVariant::fromValue(RewardLine{sector++, prize.Icon, Game::Utility::GainText(prize.Number)}));
    SetRewardsAfter(sectors);
}

void SpinScript::AllowSpins(int freeSpin)
{
    freeSpin_ = freeSpin;
    freeSpinCounter_ = 0;
    SetSpinUnlocked(true);
    // With freeSpin 0 the first spin already costs a video, since 0 >= 0.
    SetVideoAd(freeSpinCounter_ >= freeSpin_);
}

void SpinScript::Setup()
{
    SetIsArmed(true);
    SetWheelAxisNumber(disc_.Angle);
    SetFastEvent(false);
    SetVideoAd(freeSpinCounter_ >= freeSpin_);
}

Task<> SpinScript::Spin()
{
    if (!IsArmed() || !SpinUnlocked())
        co_return;
    // From the tap on, so that the panel cannot be left between the video and the spin that it pays for.
    SetIsArmed(false);

    // With one free spin, the first tap gives 1 > 1 and spins at once, and the second gives 2 > 1
    // and asks for the video. A failed video leaves the count raised, so the next tap asks again.
    if (++freeSpinCounter_ > freeSpin_) {
        if (!co_await GameCenter::App::VideoPlay("SPINNER_FREE", VideoPopup::Spinner, false)) {
            Setup();
            co_return;
        }
        const Hold backKey = EscapeManager::Pause();
        co_await Delay(200ms);
    }
    co_await SpinNow();
}

Task<> SpinScript::SpinNow()
{
    const Hold backKey = EscapeManager::Pause();
    const Seconds pickTimeToStop(Random::Below(0, 10000) / 4000.0);
    disc_.Push(Random::Below(0, 1000) <= 500, pickTimeToStop);
    emit startEvent();

    do {
        SetWheelAxisNumber(disc_.Angle);
        WheelArrow();
        co_await NextFrame();
    } while (disc_.Advance(FrameClock::FrameTime()));
    co_await WheelReward();
}

void SpinScript::WheelArrow()
{
    if (!disc_.TakeTick())
        return;
    PlaySounds(WheelSound());
    if (AllowTurn()) {
        // A disc speed of 180 swings the pointer at 2, and anything below 30 is held at a third.
        SetTurnSpeed(std::max(disc_.Speed, 30.0) / 90);
        TurnAnimation()->Play(disc_.SpinRight ? "ArrowRight" : "ArrowLeft");
    }
}

Task<> SpinScript::WheelReward()
{
    const int sector = disc_.GetAxisID();
    const CurrencyGame prize = rewards_.at(sector);
    Log::Info(QString("[Array: %1] [Reward: %2]").arg(sector).arg(prize.Number));
    SetFastEvent(true);
    // The prize is handed over before the pauses, so paying it does not wait for the sounds.
    if (RewardCallback)
        RewardCallback(Mode, prize);

    co_await GameDelay(0.25s);
    PlaySounds(WinSound());
    co_await GameDelay(0.75s);
    // Without the restart the wheel stays disarmed, and Spin returns at once, until Setup is
    // called.
    if (RestartAfterCompleted())
        Setup();
}

void SpinScript::PlaySounds(const QString& clip)
{
    GameSound::PlaySFX(GameSound::GetSource(0), clip);
}

void SpinScript::Close()
{
    MessageManager::ClosePanel(Panel());
}
