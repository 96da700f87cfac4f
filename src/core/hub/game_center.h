#pragma once

#include "core/hub/game_types.h"
#include "core/store/save_api.h"
#include "platform/device/random.h"
#include "platform/scene/slot.h"

class MessageManager;
class PageFade;
class QQuickItem;
class ServerEvents;

/// What every part of the game reaches without holding a reference. For the main thread.
namespace WordGame::GameCenter {

inline constexpr int DailyBonus = 12;
inline constexpr int VideoAdCoins = 30;
inline constexpr int SocialCoins = 60;
inline constexpr int CloudCoins = 100;
inline constexpr int default_coins = 50;
inline constexpr int default_rings = 0;
/// On Google Play the shop stays closed up to and including this story level.
inline constexpr int BlockedShopLevel = 5;
inline constexpr int TotalLevel = 3290;

inline Slot<ServerEvents> Server;
inline Slot<PageFade> Page;
/// The interface root that outlives the scenes.
inline Slot<QQuickItem> GameWindows;

namespace Message {
inline Slot<MessageManager> Log;
} // namespace Message

namespace Audio {
inline bool MUSIC = false;
inline bool SOUND = false;
/// The menu's music is the current one.
inline bool MENU = false;
} // namespace Audio

inline NewGame::DailyGame::GameMode GameMode = NewGame::DailyGame::GameMode::Normal;
inline MenuPage LevelPage = MenuPage::Splash;
/// The current story level and the highest one reached.
inline int Level = 0;
inline int LastLevel = 0;
inline GameDateUpdate GameDate;
/// The game had been registered before this run.
inline bool CanUpdateBonus = false;

/// A balance is never negative, whatever a damaged save holds.
inline constinit Store::Counter Coins{"Coins", default_coins, 0};
inline constinit Store::Counter Rings{"Rings", default_rings, 0};
inline constinit Store::Counter DailyBonusCounter{"DailyBonusCounter"};
inline constinit Store::Counter VideoAds{"VideoAds"};
inline constinit Store::Counter VideoAdsDaily{"VideoAdsDaily"};
inline constinit Store::Counter VideoAdsHintDaily{"VideoAdsHintDaily"};
inline constinit Store::Counter VideoAdsPopupDaily{"VideoAdsPopupDaily"};
inline constinit Store::Counter VideoAdsCoinsDaily{"VideoAdsCoinsDaily"};
inline constinit Store::Counter VideoAdsCoinsDailyGame{"VideoAdsCoinsDailyGame"};
inline constinit Store::Counter ShareFriends{"ShareFriends"};

void SetDate(bool active, DateTime date);

/// Whether the shop, free coins and ad gates may be shown on this build and device.
bool CanShopping();

/// Adds to the count of used hints of this kind, and gives the count as it was before.
int SetHints(CurrencyType hint, int number = 0);

/// "07", "12"
QString GetLongOnString(qint64 number);
/// With commas from 10,000 to 9,999,999.
QString GetLongToPrice(qint64 number);
/// "1.2K", "3M"
QString ConvertLongToString(qint64 number);
/// The reverse; 0 without a known letter. Throws std::invalid_argument when no number comes before the letter.
qint64 ConvertStringToLong(const QString& text);

/// A copy sorted by random keys. Elements that draw the same key keep their order, so it leans to the original.
template <typename List>
List Shuffle(const List& list)
{
    const int count = static_cast<int>(std::size(list));
    std::multimap<int, int> indexByKey;
    for (int index = 0; index < count; ++index)
        indexByKey.emplace(Platform::Random::Below(0, count), index);

    List shuffled = list;
    std::ranges::transform(indexByKey, shuffled.begin(), [&list](const auto& entry) { return list[entry.second]; });
    return shuffled;
}

} // namespace WordGame::GameCenter

namespace GameCenter = WordGame::GameCenter;
