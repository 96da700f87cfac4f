#pragma once

#include "platform/widgets/sprites.h"

/// The pictures of what the player can own, for reward windows, dialogs and flights.
namespace CurrencyItems {

inline const Sprite GameIcon = "art/logo";
inline const Sprite Coin = "art/currency/coin";
inline const Sprite Ring = "art/currency/ring";
inline const Sprite HintLatter = "art/currency/letter";
inline const Sprite HintEraser = "art/currency/erase";
inline const Sprite HintBlast = "art/currency/blast";
inline const Sprite HintWord = "art/currency/word";
inline const Sprite Gift = "art/currency/free";
inline const Sprite VideoAd = "art/menu/free_coins";
inline const Sprite SmallPackage = "art/currency/coins_2";
inline const Sprite BackgroundRed = "art/backgrounds/reward_red";
inline const Sprite BackgroundBlue = "art/backgrounds/reward_blue";
inline const Sprite BackgroundVIP = "art/backgrounds/reward_vip";

/// The ring for 0, the four hints for 1 to 4, and no picture for any other number.
inline Sprite GetRandomHint(int hint)
{
    return QList{Ring, HintLatter, HintEraser, HintBlast, HintWord}.value(hint);
}

} // namespace CurrencyItems
