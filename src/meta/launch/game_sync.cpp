/*
 * Sets which kinds of ads are allowed and brings up the menu's popups one after another. OnStart
 * runs Schedule, which applies the ad rules, prepares the offers and, in the menu, waits for a
 * quiet screen before the piggy bank and then the offers. ShowAds is the separate path for returns
 * from a level; its counter is static, so it carries over from scene to scene.
 */
#include "meta/launch/game_sync.h"

#include "core/hub/game_center.h"
#include "core/ports/ads_port.h"
#include "core/ports/payments_port.h"
#include "core/server/server_events.h"
#include "meta/menu/menu_manager.h"
#include "meta/menu/panel_waits.h"
#include "meta/ports/offers_port.h"
#include "meta/ports/storefront_port.h"
#include "platform/device/log.h"
#include "play/campaign/level_script.h"
#include "play/ports/piggy_bank_port.h"

namespace {

constexpr int NativeAdsLevel = 15;

bool AllowsInterstitials()
{
    // Server is tested before it is used, and ShowAds relies on this check when it reads the limit
    // from Server.
    return GameCenter::CanShopping() && GameCenter::Server &&
           GameCenter::LastLevel >= GameCenter::Server->BannerAdsLevel();
}

bool IsMenuQuiet()
{
    return IsScreenFree() && !MenuManager::IsBusy();
}

} // namespace

void GameSync::OnCreated()
{
    Instance = this;
    Port<StorefrontPort>()->InitPaymentCallback();
}

void GameSync::OnStart()
{
    Schedule();
}

Task<> GameSync::Schedule()
{
    AdsAccess();
    co_await Delay(500ms);
    // Prepares the offers in either scene; opening them is left to ExtraPanelOpen.
    GameOfferManage(-1, true);
    if (IsMenu())
        co_await ExtraPanelOpen();
}

void GameSync::AdsAccess()
{
    const Port<AdsPort> ads;
    ads->SetVideoRewardingSupport(GameCenter::CanShopping());
    ads->SetInterstitialSupport(AllowsInterstitials());
    ads->SetNativeSupport(GameCenter::CanShopping() && GameCenter::LastLevel >= NativeAdsLevel);
    ads->SetLimitedAccess(Port<PaymentsPort>()->IsPremium());
}

void GameSync::ShowAds(bool noCounting)
{
    Platform::Log::Info("XXXXXXXXXXXXXXXXXXXX [SHOW ADS NOW] XXXXXXXXXXXXXXXXXXXXXX");
    const Port<AdsPort> ads;
    // A return made while interstitials are not allowed leaves the counter as it was.
    if (!AllowsInterstitials()) {
        ads->SetInterstitialSupport(false);
        return;
    }

    ads->SetLimitedAccess(Port<PaymentsPort>()->IsPremium());
    ads->SetInterstitialSupport(true);
    // With a limit of 3, the first two returns only count and the third resets the counter and
    // asks for an ad. A call with noCounting resets it as well, so the next ad is again a full
    // round away.
    if (++BannerLevelCounter < GameCenter::Server->BannerAdsLimit() && !noCounting)
        return;
    BannerLevelCounter = 0;
    ads->InterstitialRequest(false, 0);
}

void GameSync::GameOfferManage(int level, bool load)
{
    // Offers are skipped altogether while the game date is not active.
    if (!GameCenter::GameDate.Active)
        return;
    if (level < 0)
        level = LevelScript::Get().Current;

    const Port<OffersPort> offers;
    if (const auto unlockLevel = offers->UnlockOfferLevel(); unlockLevel && level >= *unlockLevel)
        offers->OpenAllOffers(level, load);
}

Task<> GameSync::ExtraPanelOpen()
{
    co_await Delay(700ms);
    co_await WaitUntil(IsMenuQuiet);

    // Read after the wait, so that it is the level at the time the panels open.
    const int level = LevelScript::Get().Current;
    // The bank is awaited to its end, which keeps the offers from opening over its panel.
    if (const auto unlockLevel = Port<PiggyBankPort>()->UnlockLevel(); unlockLevel && level >= *unlockLevel)
        co_await OfferPiggyBank();
    GameOfferManage(level, false);
}

Task<> GameSync::OfferPiggyBank()
{
    constexpr auto IntroducedKey = "PiggyBankMenuRun";

    // The introduction comes first, as the bank may open its own panel at once.
    if (GameCenter::Store::LoadGame(IntroducedKey, 0) < 1) {
        // Saved before the panel shows, so the introduction is not repeated if the game is closed
        // while it is open.
        GameCenter::Store::SaveGame(IntroducedKey, 1);
        co_await ShowUntilClosed(MenuManager::Core->PiggyBankRun());
    }
    const Port<PiggyBankPort> bank;
    bank->InstallPopup();
    bank->OnDisplay(true, false);
    // Gives the bank's panel time to open; tested at once, the wait could end before the panel was
    // there.
    co_await Delay(200ms);
    co_await WaitUntil([bank] { return !bank->IsMenuPanelOpen(); });
    co_await Delay(200ms);
}
