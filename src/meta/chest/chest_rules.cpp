/*
 * Draws the contents of one chest from the settings table and the player's level. Rewards first
 * fixes how many rewards there are, then draws them one by one, handing each draw those already
 * given so that a kind is not repeated. Nothing is stored here; the caller credits the result.
 */
#include "meta/chest/chest_rules.h"

#include "platform/device/random.h"

using namespace Platform;

namespace {

constexpr int LastLevelOfFirstSeason = 5;

/// Coins and rings are drawn in steps.
int StepOf(CurrencyType kind)
{
    return kind == CurrencyType::Coins ? 5 : kind == CurrencyType::Rings ? 3 : 1;
}

} // namespace

const RewardValue& RewardList::Of(CurrencyType kind) const
{
    // The array must keep the order of CurrencyType, whose value is the index; a kind past the
    // sixth makes at throw.
    return *std::array{&Coins, &Rings, &HintLetter, &HintErase, &HintBlast, &HintWord}.at(
        static_cast<size_t>(kind));
}

std::vector<LevelCollect> ChestDraw::Rewards() const
{
    std::vector<LevelCollect> rewards;
    for (int left = RewardCount(); left > 0; --left)
        rewards.push_back(GetReward(rewards));
    return rewards;
}

int ChestDraw::RewardCount() const
{
    if (Settings.ForceMaxReward)
        return Settings.MaxRewards;

    // With MaxRewards 3 the draw runs from 1000 to 3998, so the division gives 1, 2 or 3 with
    // nearly equal chances.
    const int drawn = Random::Below(1000, Settings.MaxRewards * 1000 + 999) / 1000;
    if (Settings.NormalChest)
        return drawn;
    if (Settings.BestChanceForFirstSeason && Level <= LastLevelOfFirstSeason)
        return 2;
    return IsSmallChest() ? 1 : drawn;
}

bool ChestDraw::RewardExist(CurrencyType kind) const
{
    const RewardValue& value = Settings.Of(kind);
    return value.Max > 0 && Level >= value.LevelUnlocked;
}

int ChestDraw::ChanceByVideoAd(const RewardValue& value) const
{
    if (value.Min <= 0)
        return 0;
    // For Min 2 and Max 10 the small chest draws 2 to 4, the other 2 to 9.
    return IsSmallChest() ? std::max(value.Min, value.Max / 2) : value.Max;
}

LevelCollect ChestDraw::GetReward(const std::vector<LevelCollect>& given) const
{
    using enum CurrencyType;
    std::vector<CurrencyType> kinds{Coins, Rings, Letter, Erase, Blast, Word};
    std::erase_if(kinds, [&](CurrencyType kind) {
        return !RewardExist(kind) || std::ranges::count(given, kind, &LevelCollect::Kind) > 0;
    });

    const CurrencyType kind = kinds.empty() ? Coins : Random::Pick(kinds);
    const RewardValue& value = Settings.Of(kind);
    return {kind, Random::Below(value.Min, ChanceByVideoAd(value)) * StepOf(kind)};
}
