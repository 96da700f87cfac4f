#pragma once

#include "core/hub/game_types.h"
#include "core/utility/text_tools.h"
#include "platform/data/json.h"

#include <vector>

/// The range from which one kind of reward is drawn. `Max` itself is never reached unless it equals `Min`.
struct RewardValue {
    int Min = 0;
    int Max = 0;
    int LevelUnlocked = 0;

    JSON_RECORD(RewardValue, Min, Max, LevelUnlocked)
};

/// What the chests of one screen hold.
struct RewardList {
    bool NormalChest = false; ///< There is no second chest for a video.
    bool ForceMaxReward = false;
    bool JustOneChest = false; ///< The screen counts as completed after the first chest.
    bool BestChanceForFirstSeason = false;
    bool ChenceInVideoAd = false; ///< The free chest is smaller than the video's.
    int MaxRewards = 1;
    RewardValue Coins;
    RewardValue Rings;
    RewardValue HintLetter;
    RewardValue HintErase;
    RewardValue HintBlast;
    RewardValue HintWord;

    const RewardValue& Of(CurrencyType kind) const;

    JSON_RECORD(RewardList, NormalChest, ForceMaxReward, JustOneChest, BestChanceForFirstSeason, ChenceInVideoAd,
                MaxRewards, Coins, Rings, HintLetter, HintErase, HintBlast, HintWord)
};

/// One drawn reward.
struct LevelCollect {
    CurrencyType Kind = CurrencyType::Coins;
    int Amount = 0;

    bool Coins() const { return Kind == CurrencyType::Coins; }
    /// The amount as a slot shows it.
    QString Reward() const { return Game::Utility::GainText(Amount); }
};

/// The draw for one chest.
struct ChestDraw {
    RewardList Settings;
    int Level = 1;  ///< The highest that the player has reached.
    int OpenId = 1; ///< 1 for the free chest, 2 for the video's.

    /// No kind comes twice, except coins once every other kind is locked or given.
    std::vector<LevelCollect> Rewards() const;

private:
    bool IsSmallChest() const { return Settings.ChenceInVideoAd && OpenId < 2; }
    int RewardCount() const;
    bool RewardExist(CurrencyType kind) const;
    int ChanceByVideoAd(const RewardValue& value) const;
    LevelCollect GetReward(const std::vector<LevelCollect>& given) const;
};
