/*
 * Runs the free coins panel, whose rows pay for a video, a cloud login and a visit to the
 * Instagram page. Init refreshes the rows at the start, once the game date becomes active, and
 * each time the panel opens. Call sends a tap to its row's coroutine, which waits for the outside
 * step to finish, pays through Reward and updates the row. The Instagram payment is remembered in
 * the store, while the cloud one relies on the state of the connection.
 */
#include "meta/free_coins/free_coins.h"

#include "core/cloud/google_play_profile.h"
#include "core/hub/game_center.h"
#include "core/server/server_events.h"
#include "core/utility/language.h"
#include "platform/data/settings.h"
#include "platform/device/port.h"
#include "platform/services/links.h"
#include "play/currency/currency_center.h"
#include "ui/curtain/game_loading.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

using Game::Cloud::GooglePlayProfile;

namespace {

constexpr auto InstagramKey = "InstagramCoins";
// Any value above zero counts as followed, so this number only marks the row as paid.
constexpr int InstagramPaid = 11;
constexpr Seconds ConnectionTimeLimit = 15s;

bool IsSupported()
{
    return GameCenter::Server && GameCenter::Server->FreeCoinsSupport();
}

bool IsFollowed()
{
    return GameCenter::Store::LoadGame(InstagramKey, 0) > 0;
}

bool GetCloudConnection()
{
    return GooglePlayProfile::SuccessfullyConnection();
}

} // namespace

void FreeCoins::OnStart()
{
    SetIcon(IsSupported() || Game::Utility::PersianSupport());
    Init();
    if (!GameCenter::GameDate.Active)
        InitOnTrustedTime();
}

Task<> FreeCoins::InitOnTrustedTime()
{
    co_await WaitUntil([] { return GameCenter::GameDate.Active; });
    Init();
}

void FreeCoins::OnFrame()
{
    // The back key closes the panel without `Close`.
    if (isOpen_ && !Panel()->isVisible()) {
        isOpen_ = false;
        GameSound::PlaySFX(SoundPlayer::MENU_CLOSE);
    }
}

void FreeCoins::Init()
{
    SetDouble();
    VideoSetup();
    InstagramSetup();
    GameSaveSetup();
}

void FreeCoins::Open()
{
    if (!GameCenter::CanShopping() || !IsSupported())
        return;
    Show();
    GameSound::PlaySFX(SoundPlayer::MENU_OPEN);
    ServerEvents::SendEvents(GA_EventType::Popup, "FREECOINS_OPEN");
}

void FreeCoins::Show()
{
    MessageManager::OpenPanel(Panel());
    Init();
    isOpen_ = true;
}

void FreeCoins::Close()
{
    // Cleared first, so that OnFrame does not play the closing sound a second time.
    isOpen_ = false;
    MessageManager::ClosePanel(Panel());
    GameSound::PlaySFX(SoundPlayer::MENU_CLOSE);
}

void FreeCoins::Call(FreeSettings::FreeName row)
{
    switch (row) {
    case FreeSettings::FreeName::VideoAd:
        // A tap is dropped while the row's earlier call is still running. The Instagram row has no
        // such check and looks at the store again before paying.
        if (!videoCall_.IsRunning())
            videoCall_ = VideoCall();
        break;
    case FreeSettings::FreeName::LevelSave:
        if (!saveCall_.IsRunning())
            saveCall_ = GameSaveClick();
        break;
    case FreeSettings::FreeName::Instagram: InstaCall(); break;
    }
}

Task<bool> FreeCoins::Reward(int coins)
{
    return Game::MyGame::CurrencyCenter::RewardBox({.Coins = coins}, "سکه رایگان دریافت شد", "بستن",
                                                   CurrencyItems::BackgroundRed);
}

void FreeCoins::InstagramSetup()
{
    Instagram()->Offer(IsFollowed() ? "دنبال شده" : "دنبال کنید", GameCenter::SocialCoins, !IsFollowed());
    Instagram()->SetInteractable(true);
}

Task<> FreeCoins::InstaCall()
{
    // Cleared before the page opens, so that a pause left from an earlier visit does not end the
    // wait below.
    instaPause_ = false;
    Port<Platform::LinksPort>()->Open(Platform::Settings::Text("InstagramPage"));
    co_await Delay(100ms);
    // Someone already paid still gets the page, but no second reward.
    if (IsFollowed())
        co_return;

    co_await WaitUntil([this] { return instaPause_; });
    co_await Delay(200ms);
    // An earlier tap may have been waiting too.
    if (IsFollowed())
        co_return;

    // Saved before the reward window is awaited, so that other taps still waiting find the mark
    // and pay nothing.
    GameCenter::Store::SaveGame(InstagramKey, InstagramPaid);
    co_await Reward(GameCenter::SocialCoins);
    InstagramSetup();
    ServerEvents::SendEvents(GA_EventType::App, "FOLLOW_INSTAGRAM");
}

void FreeCoins::GameSavedButton(bool isConnected)
{
    SaveLevels()->Offer(isConnected ? "فعال شد" : "ذخیره / بازیابی", GameCenter::CloudCoins, !isConnected);
}

Task<> FreeCoins::GameSaveSetup()
{
    SaveLevels()->Blank();
    co_await GameDelay(0.15s);
    GameSavedButton(GooglePlayProfile::Core && GetCloudConnection());
    // Comes after GameSavedButton, whose offer would otherwise leave the row tappable with nothing
    // to log in to.
    if (!GooglePlayProfile::Core)
        SaveLevels()->SetInteractable(false);
}

Task<> FreeCoins::GameSaveClick()
{
    // The order matters: a linked player is not asked again, and Core is checked before it is
    // used.
    if (GetCloudConnection() || !GooglePlayProfile::Core || !co_await GooglePlayProfile::Core->LoginAsk())
        co_return;

    // The curtain is tied to this coroutine, so the early return below lifts it too.
    Hold curtain = Game::UI::GameLoading::Raise();
    GooglePlayProfile::Core->Begin();
    // Ends on a connection or after 15 seconds, whichever comes first, so the connection is tested
    // again below.
    co_await WaitUntil(GetCloudConnection, ConnectionTimeLimit);
    GameSaveSetup();
    if (!GetCloudConnection() || !GooglePlayProfile::SuccessfullyConnectionFirst())
        co_return;

    co_await Delay(200ms);
    // Lifted by hand, since it would otherwise stay up for as long as the reward window is
    // awaited.
    curtain.Release();
    co_await Reward(GameCenter::CloudCoins);
    ServerEvents::SendEvents(GA_EventType::App, "GAME_LEVEL_SAVE");
    GameSaveSetup();
}
