/*
 * Offers coins for watching a video after a number of shop closings set by the server.
 * VideoAdPopup counts the closings and starts Offer, which pays only if the player accepts and the
 * video call then reports success.
 */
#include "shop/screen/free_coins_offer.h"

#include "core/hub/app_bookkeeping.h"
#include "core/hub/game_center.h"
#include "core/server/server_events.h"
#include "play/currency/currency_center.h"
#include "ui/currency/currency_items.h"
#include "ui/shell/message_manager.h"

namespace Game::Payment::Shop {
namespace {

// Tells the video call which game mode the shop was opened from.
QString VideoStatus()
{
    using NewGame::DailyGame::GameMode;
    if (GameCenter::GameMode == GameMode::DailyGame)
        return "DAILYGAME_SHOP_FREECOINS";
    return GameCenter::GameMode == GameMode::DailyPassword ? "DAILYPASSWORD_SHOP_FREECOINS" : "SHOP_FREECOINS";
}

Task<> Offer()
{
    constexpr int Coins = GameCenter::VideoAdCoins;
    const DialogBox request{.TOPIcon = CurrencyItems::VideoAd,
                            .Title = "سکه رایگان",
                            .LightText = QString("<color=yellow>%1</color> سـکه رایگـان بگیـر!").arg(Coins),
                            .DarkText = "تبلیـغ ببیـن",
                            .Verify = "دریافت سکه",
                            .Scale = 1100};
    if (!co_await MessageManager::Confirm(request))
        co_return;
    co_await Delay(100ms);
    if (co_await GameCenter::App::VideoPlay(VideoStatus(), VideoPopup::Coins, true)) {
        co_await MyGame::CurrencyCenter::RewardBox({.Coins = Coins}, "سکه رایگان دریافت شد", "بستن",
                                                   CurrencyItems::BackgroundRed);
    }
}

} // namespace

void FreeCoinsOffer::VideoAdPopup()
{
    if (!GameCenter::Server || !GameCenter::Server->VideoAdsLimit())
        return;
    const int quota = GameCenter::Server->ShopVideoAdsLimit();
    // A negative quota turns the offer off without counting. A quota of 3 offers on every third
    // closing, and 0 or 1 on each one.
    if (quota < 0 || ++popupAdsCounter_ < quota)
        return;
    // Reset before the player answers, so a refusal also starts the count afresh.
    popupAdsCounter_ = 0;
    Offer();
}

} // namespace Game::Payment::Shop
