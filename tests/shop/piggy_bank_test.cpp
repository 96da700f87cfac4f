/*
 * Takes a piggy bank through filling, doubling, expiry and purchase. Its state lives in one JSON
 * record in Prefs, so a test writes that record, calls Install to load it and compares what is
 * saved afterwards. Wins go in through Add, and the panel's visibility tells whether the bank
 * announced itself.
 */
#include "core/time/game_time.h"
#include "platform/data/prefs.h"
#include "platform/device/app_events.h"
#include "shop/piggy_bank/piggy_bank.h"
#include "support/sandbox_test.h"

using namespace Game::Payment;
using namespace Platform;
using Game::Utility::TimeNow;

namespace {

class PiggyBankTest : public SandboxTest {
protected:
    // Takes both ends relative to now, so a negative span is a countdown that is already over. It
    // changes the record only; Install has to follow for the bank to take it up.
    static void Save(qint64 coins, TimeSpan left, TimeSpan doubleLeft)
    {
        Prefs::Set("PiggyBank", ToJson(PiggyPayment{.Active = true,
                                                    .CurrentCoins = coins,
                                                    .Time = (TimeNow() + left).ToString(),
                                                    .Double = (TimeNow() + doubleLeft).ToString()}));
    }

    static PiggyPayment Saved() { return FromJson<PiggyPayment>(Prefs::GetString("PiggyBank")).value(); }

    /// Whether the panel was open, which it is not afterwards.
    bool ClosesPanel()
    {
        // Visibility is read before closing, and the wait lets the panel go, so the next call sees
        // only a new opening.
        const bool wasOpen = Piggy->MenuPanel()->isVisible();
        Piggy->Close();
        Wait(300ms);
        return wasOpen;
    }

    PiggyBank* Piggy = Show<PiggyBank>("PiggyBankView {}");
};

TEST_F(PiggyBankTest, ANewBankCanBeBoughtAfterFourteenQuickWins)
{
    // A record that cannot be parsed gives way to a new bank, which opens the panel.
    Prefs::Set("PiggyBank", QString("not a record"));
    Piggy->Install();
    EXPECT_TRUE(ClosesPanel());
    EXPECT_EQ(PiggyBank::GetCurrentShopCoins(), 5000) << "a restored purchase pays for a full bank";
    // A win adds 250 while coins are doubled, so fourteen make 3500; at 3250, after thirteen, the
    // bank cannot be bought yet.
    for (int win = 0; win < 14; ++win) {
        EXPECT_FALSE(Piggy->CanPay());
        Piggy->Add();
    }
    EXPECT_TRUE(Piggy->CanPay());
    EXPECT_EQ(Saved().CurrentCoins, 3500);
    EXPECT_EQ(PiggyBank::GetCurrentShopCoins(), 3500);

    emit AppEvents::Instance() -> KeyTyped("r");
    EXPECT_EQ(Saved().CurrentCoins, 3500) << "a letter typed in the game is no debug key";
}

TEST_F(PiggyBankTest, OverdueCountdownsEndAsTheBankIsLoaded)
{
    Save(1000, 1h, -1h);
    Piggy->Install();
    EXPECT_TRUE(Saved().Double.isEmpty());
    Piggy->Add();
    // The doubling ran out an hour ago, so the win adds 125 and not 250.
    EXPECT_EQ(Saved().CurrentCoins, 1125);
    EXPECT_FALSE(ClosesPanel());

    // With the bank's own end past as well, a new one starts: no coins, a fresh doubled period and
    // an open panel.
    Save(4000, -1h, -2h);
    Piggy->Install();
    EXPECT_TRUE(Saved().Active);
    EXPECT_EQ(Saved().CurrentCoins, 0);
    EXPECT_TRUE(Piggy->DoubleCoins());
    EXPECT_TRUE(ClosesPanel());
}

/// A bank begun under a trusted clock that is then set back keeps its coins and its doubled period; one whose end a
/// clock far ahead wrote is over at once.
TEST_F(PiggyBankTest, ABankEndsNoEarlierWhenTheClockStepsBackAndAtOnceWhenItsEndIsFar)
{
    const TimeSpan period = PiggyBank::Data().BankTime * 24h;
    const TimeSpan doubled = PiggyBank::Data().DoubleCoinsTime * 1min;
    for (const TimeSpan step : {TimeSpan(1min), TimeSpan(10min), TimeSpan(9h), TimeSpan(23h)}) {
        Save(750, period, doubled);
        const QString saved = Prefs::GetString("PiggyBank");
        // The record is written before the clock goes back, so its ends then lie further ahead
        // than a full period. Up to 23 hours of that must leave the record unchanged.
        StepBack(step);
        Piggy->Install();
        Wait(1s);
        EXPECT_EQ(Prefs::GetString("PiggyBank"), saved) << step / 1min;
        EXPECT_EQ(Piggy->CurrentCoins(), 750) << step / 1min;
        EXPECT_TRUE(Piggy->DoubleCoins()) << step / 1min;
    }
    for (const DateTime far : {DateTime(9999, 12, 31, 23, 59, 59), DateTime(2099, 1, 1)}) {
        // Ends many years ahead cannot come from a clock that was only set back, so the coins go
        // and a new end is written.
        Save(750, far - TimeNow(), far - TimeNow());
        Piggy->Install();
        Wait(1s);
        EXPECT_EQ(Saved().CurrentCoins, 0) << far;
        EXPECT_NE(Saved().Time, far.ToString()) << far;
    }
}

TEST_F(PiggyBankTest, AFullBankOpensStopsFillingAndNeverExpires)
{
    // One win of 125 would make 5025, but the bank stops at 5000. The waits then run past the five
    // seconds it had left, and the coins must still be there.
    Save(4900, 5s, -1h);
    Piggy->Install();
    Piggy->Add();
    Wait(2100ms);
    EXPECT_TRUE(ClosesPanel());
    Piggy->Add();
    Wait(6s);
    EXPECT_EQ(Saved().CurrentCoins, 5000);
    Piggy->Install();
    EXPECT_TRUE(Piggy->IsFull());
}

TEST_F(PiggyBankTest, ABankThatCanBeBoughtPopsUpAtEveryTenthVisit)
{
    // At 3500 coins the bank can be bought. The first visit counts as a popup, so the following
    // ones come at 11 and 21.
    Save(3500, 1h, 1h);
    std::vector<int> popups;
    for (int visit = 1; visit <= 21; ++visit) {
        Piggy->InstallPopup();
        if (ClosesPanel())
            popups.push_back(visit);
    }
    EXPECT_THAT(popups, testing::ElementsAre(1, 11, 21));
}

} // namespace
