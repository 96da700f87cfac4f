#pragma once

#include <vector>

/// Amounts that come one at a time and fill one bar after another, each bar earning a reward.
class BankAmount {
public:
    /// The bars have the sizes in `fill`, and stop growing at `limit`. `collect` is 1 + the rewards already taken.
    BankAmount(std::vector<int> fill, int loadAmount, int collect, int limit);
    /// The nth bar holds n times `fill`.
    BankAmount(int fill, int loadAmount, int collect, int limit);

    void Load(int amount);
    /// Adds, filling one bar at most. With 0, moves on from a full bar whose reward has been taken.
    void Set(int number);

    bool IsReward() const { return fakeLevel_ > collect_; }
    bool IsRewardOnce() const { return IsReward() && current_ == max_; }
    /// Takes every waiting reward.
    void SetCollect() { collect_ = fakeLevel_; }
    /// What the waiting rewards are worth, at `coins` for each step of their bar.
    int GetCollect(int coins) const;

    // The bar on show.
    int Current() const { return current_; }
    int Max() const { return max_; }

    int Level() const { return level_; }
    int Amount() const { return amount_; }
    int Limit() const { return limit_; }
    int Collects() const { return collect_; }

private:
    BankAmount(std::vector<int> addons, int addon, int loadAmount, int collect, int limit);

    int BarSize() const;

    std::vector<int> addons_;
    int addon_;
    int limit_;
    int collect_;
    int fakeLevel_ = 1; ///< 1 + the bars filled.
    int level_ = 1;     ///< The place of the bar's size in the table.
    int amount_ = 0;
    int current_ = 0;
    int max_;
    int findMax_; ///< The amount at which the bar being filled is full.
};

/// The key bar after this many wins, with the stored count of its chests.
BankAmount KeyBank(int keys, int collect);
