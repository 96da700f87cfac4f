#pragma once

#include "meta/chest/level_reward.h"
#include "meta/keys/bank_amount.h"
#include "meta/level_page/collect_bar.h"

/// The key bar: each won level is a key, and each full bar a chest. Only the chests taken are stored.
class KeysSystem : public CollectBar {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(LevelReward, ChestScreen, levelReward)
    PUBLISHED(QString, Chest, chest)

    /// The keys that fill the bar on show; `Bar` counts in keys.
    PUBLISHED(int, BarSize, barSize, 1)
    /// A chest waits.
    PUBLISHED(bool, CompletedEvent, completedEvent)

public:
    /// Leaves out the key of a win that has yet to be collected.
    void InitKeys();
    Task<> CollectKey();
    Q_INVOKABLE void CollectChest();

private:
    void OnCreated() override;

    Task<> PickupKey(int number);
    void ShowCount(int keys);
    void KeyRewardCheck() { SetCompletedEvent(amount_.IsReward()); }
    void TakeChests();
    void OpenBoxesReward();

    BankAmount amount_ = KeyBank(0, 0);
};
