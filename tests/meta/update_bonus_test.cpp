/*
 * Checks when the update gift becomes due and what is remembered about it. A check weighs level,
 * time since registration, app version and the code stored last, and it needs a trusted clock.
 * Tests therefore arrange the player and the clock first and then read the ready flag and the
 * preference.
 */
#include "core/hub/game_center.h"
#include "core/server/server_time.h"
#include "core/time/game_time.h"
#include "meta/gifts/update_bonus.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/device/device.h"
#include "support/sandbox_test.h"

namespace {

using namespace Platform;
namespace UpdateBonus = Game::MyGame::Shop::UpdateBonus;

class UpdateGift : public SandboxTest {
protected:
    void TrustClock()
    {
        Game::Server::ServerTime::ServerTimeStartup();
        Wait(2s);
    }

    static void Install(int level, std::chrono::seconds age)
    {
        // The registration date is counted back from the present, so age is the time that has
        // passed since it.
        GameCenter::Level = level;
        Prefs::Set("RegisterDate", (Game::Utility::TryTimeNow() - age).ToString());
    }

    const QString Code = Resources::Table<UpdateBonus::GiftUpdate>("update_gift").Code;
};

TEST_F(UpdateGift, ACheckFindsItDueOrPassesItOver)
{
    struct Case {
        int Level;
        std::chrono::seconds Age;
        QString Version;
        QString Stored;
        bool IsDue;
    };
    const QString version = Device().AppVersion;
    // Level 10 and exactly 20 minutes are enough; level 9 or six seconds less are not. An older
    // code does not stand in the way, while the current code, a malformed one or another app
    // version does.
    const Case cases[] = {
        {10, 20min, version, "", true},     {12, 1h, version, "Older1", true}, {12, 20min - 6s, version, "", false},
        {9, 72h, version, "", false},       {12, 1h, version, Code, false},    {12, 1h, version, "a-b", false},
        {12, 1h, version + '1', "", false},
    };

    TrustClock();
    for (const Case& row : cases) {
        SCOPED_TRACE(&row - cases);
        Install(row.Level, row.Age);
        Device().AppVersion = row.Version;
        Prefs::DeleteKey("UpdateBonus");
        if (!row.Stored.isEmpty())
            Prefs::Set("UpdateBonus", row.Stored);

        UpdateBonus::GetBonus(true);
        EXPECT_EQ(UpdateBonus::ReadyForReward, row.IsDue);
        // A gift that is due leaves the stored value as it was. One that is passed over stores the
        // current code.
        EXPECT_EQ(Prefs::GetString("UpdateBonus"), row.IsDue ? row.Stored : Code);
    }
}

TEST_F(UpdateGift, NothingIsSettledAtTheFirstLevelOrAfterACheckWithoutTheClock)
{
    // This player would qualify in the table above, but the clock is not trusted yet, so the check
    // must not write the code. Level 1 writes nothing either, unlike level 9.
    Install(12, 1h);
    UpdateBonus::GetBonus(true);
    TrustClock();
    Await(UpdateBonus::GetBonus());
    Install(1, 1h);
    UpdateBonus::GetBonus(true);
    EXPECT_FALSE(Prefs::HasKey("UpdateBonus"));
}

} // namespace
