/*
 * Turns a running amount into a level, a bar on show and a number of waiting rewards. Load and Set
 * advance the bars, and the rewards waiting are the gap between fakeLevel_ and collect_. The
 * amount, collect_ and the bar sizes are enough to rebuild the state, which is what KeyBank does.
 */
#include "meta/keys/bank_amount.h"

#include "platform/device/log.h"

// `fill` is copied, not moved, because fill.at(0) is read in the same argument list, in no fixed
// order. An empty `fill` throws there.
BankAmount::BankAmount(std::vector<int> fill, int loadAmount, int collect, int limit)
    : BankAmount(fill, fill.at(0), loadAmount, collect, limit)
{}

BankAmount::BankAmount(int fill, int loadAmount, int collect, int limit)
    : BankAmount({}, fill, loadAmount, collect, limit)
{}

BankAmount::BankAmount(std::vector<int> addons, int addon, int loadAmount, int collect, int limit)
    : addons_(std::move(addons)),
      addon_(addon),
      limit_(limit),
      collect_(std::max(collect, 1)),
      max_(addon),
      findMax_(addon)
{
    Load(loadAmount);
}

void BankAmount::Load(int amount)
{
    // One at a time, since a single Set passes at most one bar's end.
    for (int added = 0; added < amount; ++added)
        Set(1);
    Platform::Log::Info(QString("Level: %1 ::  Amount: %2 ::  Current: %3 ::  Max: %4")
                            .arg(level_)
                            .arg(amount)
                            .arg(current_)
                            .arg(max_));
}

void BankAmount::Set(int number)
{
    if (number <= 0) {
        if (current_ == max_ && !IsReward()) {
            current_ = 0;
            max_ = BarSize();
        }
        return;
    }

    amount_ += number;
    max_ = BarSize();
    // findMax_ - max_ is the amount at which this bar began. With sizes 5, 5, 6 the sixth key
    // gives 6 + 5 - 10 = 1.
    current_ = amount_ + max_ - findMax_;
    if (amount_ < findMax_)
        return;

    ++fakeLevel_;
    if (max_ < limit_)
        ++level_;
    // max_ keeps the size of the bar just filled, so that bar shows full until a later Set moves
    // on.
    findMax_ += BarSize();
}

int BankAmount::GetCollect(int coins) const
{
    // With 10 coins, no reward taken and three growing bars filled, this is 10 + 20 + 30 = 60.
    // With nothing waiting, the result is one reward at the present level.
    int sum = 0;
    for (int bar = collect_; bar < fakeLevel_; ++bar)
        sum += coins * std::min(bar, level_);
    return sum != 0 ? sum : coins * level_;
}

int BankAmount::BarSize() const
{
    if (addons_.empty())
        return level_ * addon_;
    return level_ <= std::ssize(addons_) ? addons_[level_ - 1] : addons_.back();
}

BankAmount KeyBank(int keys, int collect)
{
    struct Run {
        int Size;
        int Bars;
    };
    constexpr Run Table[] = {{5, 2}, {6, 2}, {7, 2}, {8, 22}, {9, 12}, {10, 8}, {15, 6}, {20, 2}, {30, 2}};

    std::vector<int> sizes;
    for (const Run& run : Table)
        sizes.insert(sizes.end(), run.Bars, run.Size);
    BankAmount bank(sizes, keys, collect, sizes.back());
    // Load can end on a full bar whose chest is already taken; this shows the next one, empty.
    bank.Set(0);
    return bank;
}
