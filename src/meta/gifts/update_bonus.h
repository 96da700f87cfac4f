#pragma once

#include "core/ports/purchases.h"
#include "platform/time/task.h"

/// The one-time gift of a release, for those who played before it.
namespace Game::MyGame::Shop::UpdateBonus {

struct GiftUpdate {
    QString Code;    ///< Its identity: 4 to 15 Latin letters and digits, new with each release.
    QString Version; ///< Only this version of the game gives it.
    QString Title;
    QString Button;
    Purchases Consumable;

    JSON_RECORD(GiftUpdate, Code, Version, Title, Button, Consumable)
};

/// The last check found the gift due.
inline bool ReadyForReward = false;
/// The trusted clock had not answered; nothing is collected until a check finds that it has.
inline bool IsBlocked = false;

/// A check only sets `ReadyForReward`, within the call. Otherwise a due gift is given, and the task ends with its
/// window. A gift that is not due is passed over for good.
Task<> GetBonus(bool check = false);

} // namespace Game::MyGame::Shop::UpdateBonus
