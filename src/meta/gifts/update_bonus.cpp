/*
 * Decides once per gift code whether the player gets the gift in the update_gift table. GetBonus
 * stops at level 1 or without trusted time; after that it settles the gift silently, flags it for
 * a later call, or gives it. The code stored under SettledCodeKey records that the gift is dealt
 * with.
 */
#include "meta/gifts/update_bonus.h"

#include "core/cloud/game_cloud.h"
#include "core/hub/game_center.h"
#include "core/server/server_events.h"
#include "core/server/server_time.h"
#include "core/store/store_gateway.h"
#include "core/time/game_time.h"
#include "core/utility/validation.h"
#include "platform/data/resources.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "play/currency/currency_center.h"

using namespace Platform;

namespace Game::MyGame::Shop::UpdateBonus {
namespace {

constexpr auto SettledCodeKey = "UpdateBonus";
/// What a player who has settled no gift holds. No gift may take this code.
constexpr auto NoCode = "NoGift";
constexpr int FirstLevel = 10;
constexpr auto LeastAge = 20min;

// Either sign is enough: 15 minutes after registering at level 12 counts as new, and so does a
// year after it at level 9.
bool IsNewcomer(int level)
{
    const QString registered = GameCenter::Store::LoadGame("RegisterDate", QString());
    const TimeSpan age = Utility::TryTimeNow() - Utility::DateParse(registered);
    Log::Info(QString(">>>> Minutes: %1 , Register: %2, Level: %3").arg(age / 1min).arg(registered).arg(level));
    return age < LeastAge || level < FirstLevel;
}

bool IsOwed(const GiftUpdate& gift)
{
    // NoCode stands in for a missing entry, and must itself pass IsGift for such a player to be
    // owed anything.
    const QString settled = Store::GameStore::ReadValue(SettledCodeKey, QString(NoCode));
    Log::Info(">>>> Code: " + settled + " <=> " + gift.Code);
    return Utility::IsGift(settled) && gift.Version == Device().AppVersion && Utility::IsGift(gift.Code) &&
           gift.Code != settled;
}

void Settle(const GiftUpdate& gift)
{
    Store::GameStore::WriteValue(SettledCodeKey, gift.Code);
}

Task<> Give(GiftUpdate gift)
{
    ServerEvents::SendEvents(GA_EventType::App, "Update_Gift_v" + Device().AppVersion);
    // Written before the window is awaited, so that leaving the game while it is open cannot give
    // the gift twice.
    Settle(gift);
    co_await CurrencyCenter::RewardBox(gift.Consumable, gift.Title, gift.Button, CurrencyItems::BackgroundBlue);
    Cloud::GameCloud::Instance()->CustomCheckpoint(2);
}

} // namespace

Task<> GetBonus(bool check)
{
    const int level = GameCenter::Level;
    Events::GameEvents::Level = level;
    Log::Info(QString(">>>> Level: %1 > Check: %2").arg(level).arg(check ? "True" : "False"));
    if (level <= 1)
        co_return;

    // A check lifts an earlier block once the time is known; a collecting call leaves it standing
    // until a check has run.
    IsBlocked = !Server::ServerTime::Instance()->SuccessGetTime() || (IsBlocked && !check);
    if (IsBlocked)
        co_return;

    ReadyForReward = false;
    const auto gift = Resources::Table<GiftUpdate>("update_gift");
    if (IsNewcomer(level) || !IsOwed(gift))
        Settle(gift);
    else if (check)
        ReadyForReward = true;
    else
        co_await Give(gift);
    Log::Info(QString(">>>> ReadyForReward: ") + (ReadyForReward ? "True" : "False"));
}

} // namespace Game::MyGame::Shop::UpdateBonus
