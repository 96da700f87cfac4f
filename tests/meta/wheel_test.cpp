#include "meta/wheel/spin_script.h"
#include "ui/shell_test.h"

namespace {

constexpr int Sectors = 8;

class WheelTest : public ShellTest {
protected:
    WheelTest()
    {
        std::vector<CurrencyGame> prizes;
        for (int number = 1; number <= Sectors; ++number)
            prizes.push_back({CurrencyType::Coins, "art/currency/coin", number});
        Wheel->SetRewards(prizes);
        Wheel->AllowSpins(1000);
        Wheel->RewardCallback = [this](Spinners::SpinnerType, const CurrencyGame& prize) { Paid = prize.Number; };
        MessageManager::OpenPanel(Wheel->Panel());
        Wait(1s);
    }

    /// The amount on the sector that is highest on the screen, right under the pointer.
    int ShownUnderPointer()
    {
        int highest = 0;
        double highestY = std::numeric_limits<double>::max();
        for (int sector = 0; sector < Sectors; ++sector) {
            const QQuickItem* tile = Find("wheel.prize." + QString::number(sector));
            if (const double y = tile->mapToScene(tile->boundingRect().center()).y(); y < highestY) {
                highestY = y;
                highest = sector + 1;
            }
        }
        return highest;
    }

    SpinScript* Wheel =
        Show<SpinScript>("SpinScriptView { name: 'wheel'; title: 'wheel'; disc: 'art/rewards/wheel_disc' }");
    int Paid = 0;
};

TEST_F(WheelTest, PaysThePrizeThatStopsUnderThePointer)
{
    std::set<int> stops;
    for (int spin = 0; spin < 6; ++spin) {
        Await(Wheel->Spin());
        EXPECT_EQ(ShownUnderPointer(), Paid) << "spin " << spin;
        stops.insert(Paid);
    }
    // A stop on the sector at the pointer or opposite it would look the same on a disc turned the other way.
    EXPECT_GE(stops.size(), 3);
}

} // namespace
