/*
 * Gathers the game's side of a purchase report into one context: who the player is, where they
 * were in the game, and what they hold. Everything is read at the moment of the call, from the
 * cloud account, the hub's counters, the board and the wheel, so a caller that has already granted
 * goods gets the balances after the grant. Besides reading, it writes the video counter to the
 * store.
 */
#include "shop/payment/payment_context.h"

#include "core/cloud/game_cloud.h"
#include "core/hub/app_bookkeeping.h"
#include "core/hub/game_center.h"
#include "core/ports/board_port.h"
#include "core/store/game_profile.h"
#include "core/store/store_gateway.h"
#include "meta/launch/game_sync.h"
#include "meta/wheel/spinners.h"

namespace Game::MyGame::PaymentCallback {
namespace {

Json AppData()
{
    Cloud::GameCloud* cloud = Cloud::GameCloud::Instance();
    Json app = Json::object();
    if (const QString mobile = cloud->GetMobile(); !mobile.isEmpty())
        app["Mobile"] = mobile;
    // The email depends on an active account, not on its own text, whereas a mobile number is left
    // out when it is empty.
    if (const QString email = cloud->GetEmail(); cloud->IsActive())
        app["Email"] = email;
    app["ClientId"] = Store::GameProfile::ClientID();
    return app;
}

Json LevelData()
{
    const bool isMenu = GameSync::Instance && GameSync::Instance->IsMenu();
    Json level = {{"Scene", isMenu ? "Pay Menu" : "Pay Level"}, {"Level", GameCenter::Level}};
    // Rows are reported from 1, so question 0 becomes 1. In the menu the board is not asked and
    // the key is absent.
    if (!isMenu)
        level["LevelRow"] = Port<BoardPort>()->QuestionId() + 1;
    level["ShareFriends"] = GameCenter::ShareFriends.Get();
    level["DailyBonus"] = GameCenter::DailyBonusCounter.Get();
    level["LastVisit"] = GameCenter::App::GetLastGameVisitTime();
    level["TotalCoins"] = GameCenter::Coins.Get();
    level["TotalLetter"] = GameCenter::SetHints(CurrencyType::Letter);
    level["TotalErase"] = GameCenter::SetHints(CurrencyType::Erase);
    level["TotalBlast"] = GameCenter::SetHints(CurrencyType::Blast);
    level["TotalWord"] = GameCenter::SetHints(CurrencyType::Word);
    level["TotalRings"] = GameCenter::Rings.Get();
    level["FreeHints"] = GameCenter::SetHints(CurrencyType::Free);
    const Spinners wheel = Spinners::Load();
    level["NormalSpinner"] = wheel.Normals;
    level["GoldSpinner"] = wheel.Golds;
    return level;
}

} // namespace

Payment::PaymentContext GameDataCallback()
{
    // One reading serves both the stored counter and the report, so the two agree.
    const int videos = GameCenter::VideoAds.Get();
    Store::GameStore::WriteValue("VideoAdsCounterNew", videos);
    return {.GameAppData = AppData(),
            .GameLevelData = LevelData(),
            .GameDataUnique = {.GameLevel = GameCenter::Level, .VideoCounter = videos}};
}

} // namespace Game::MyGame::PaymentCallback
