/*
 * Plays at random from a seed and checks that the game logs no fault, that no balance turns
 * negative and that the menu can always be reached again. A session is split into stretches: each
 * follows the beginning of an errand, does 25 random actions through Act and Do, then returns to
 * the menu, where faults are thrown. The player and the wanderer take the same seed, so a
 * session's draws can be repeated. When a test fails, TearDown prints the commands of the current
 * stretch.
 */
#include "journeys/endurance/wanderer.h"

namespace {

constexpr int ActionsInStretch = 25;

struct Session {
    int Level;
    int Seed;
    /// These must be seen through once, and then open the stretches in turn. None: any errand may open one.
    QStringList Errands;
    // Divided by ActionsInStretch, with the remainder dropped: 75 gives 3 stretches and 500 gives
    // 20.
    int Actions;
};

void PrintTo(const Session& session, std::ostream* out)
{
    *out << "Level" << session.Level << "Seed" << session.Seed;
}

std::vector<Session> Sessions()
{
    std::vector<Session> sessions{
        {1, 1, {}, 75},
        {30, 2, {"chest", "wheel", "level"}, 75},
        {60, 3, {"guess", "calendar", "friends"}, 75},
        {100, 4, {"shop", "antiques", "settings"}, 75},
    };
    if (IsLongRun()) {
        // Adds 200 sessions. The index stays within the four written out above, so seed 5 plays at
        // level 30; as no seed occurs twice, the test names stay distinct.
        for (int seed = 5; seed < 205; ++seed)
            sessions.push_back({sessions[seed % 4].Level, seed, {}, 500});
    }
    return sessions;
}

class RandomPlay : public testing::TestWithParam<Session> {
protected:
    void TearDown() override
    {
        if (HasFailure())
            std::cout << "The last actions: " << recent_.join(" | ").toStdString() << '\n';
    }

    void Do(const QString& command)
    {
        // Noted before it is tried, so that a command which throws is still in the printout.
        recent_ << command;
        // The back key can end the game.
        if (player.Try(command).value("quit", false)) {
            // The restart takes the session's own clock, as earlier actions may have moved it
            // forward.
            player.Restart(now_.toString(Qt::ISODate));
            player.Launch();
        }
    }

    /// Picks a feature first, so that a keyboard counts for no more than one button.
    QString PickControl(const QStringList& controls)
    {
        // Features are the first two parts of a name, or just "key" for the keyboard. With thirty
        // keys, "menu.play" and "menu.shop" on show, each of the three features has one chance in
        // three. The list must not be empty, since OneOf divides by its size; TapSomething sees to
        // that.
        QStringList features;
        for (const QString& control : controls)
            features << control.section(u'.', 0, control.startsWith("key.") ? 0 : 1);
        features.removeDuplicates();
        return wanderer.OneOf(controls.filter(wanderer.OneOf(features)));
    }

    QString AnyPoint() { return QString("%1 %2").arg(wanderer.Below(540)).arg(wanderer.Below(960)); }

    void TapSomething(int times)
    {
        const Screen screen = wanderer.Look();
        if (screen.Tappable.isEmpty())
            return Do("wait 500");
        const QString control = PickControl(screen.Tappable);
        if (control == "dialog.input" || control.startsWith("builder."))
            Do("input " + control + ' ' + wanderer.OneOf({"a@b.com", "WELCOME", "START2", "آینه", "<b>%1", "7"}));
        for (int tap = 0; tap < times; ++tap)
            Do("tap " + control);
    }

    void Act()
    {
        // The bounds add up: 62 in 100 are single taps, 12 double taps, and the last 3 solve the
        // board if one is open and otherwise only wait.
        const int roll = wanderer.Below(100);
        if (roll < 62) {
            TapSomething(1);
        } else if (roll < 74) {
            TapSomething(2);
        } else if (roll < 78) {
            Do("tap " + AnyPoint());
        } else if (roll < 80) {
            Do("drag " + AnyPoint() + ' ' + AnyPoint());
        } else if (roll < 88) {
            Do("back");
        } else if (roll < 91) {
            Do("pause");
            Do("resume");
        } else if (roll < 95) {
            Do(wanderer.Below(3) == 0 ? "world online false" : "world online true");
        } else if (roll < 97) {
            // Moves 1 to 72 hours ahead, never back.
            now_ = now_.addSecs(3600 * (1 + wanderer.Below(72)));
            Do("world now " + now_.toString(Qt::ISODate));
        } else if (player.Sees("board.frame")) {
            Do("solve");
        }
        Do("wait " + wanderer.OneOf({"0", "0", "50", "200", "400", "700"}));
    }

    void PlayStretch(const Steps& opening)
    {
        recent_ = opening;
        wanderer.Follow(opening);
        for (int action = 0; action < ActionsInStretch; ++action)
            Act();
        wanderer.ReachMenu();
        for (const char* key : Balances) {
            const Json balance = player.Get(key);
            EXPECT_TRUE(balance.is_null() || balance >= 0) << key << " is " << balance;
        }
    }

    // Must be declared before the wanderer, which keeps a reference to it.
    Player player{{.Seed = GetParam().Seed}};
    Wanderer wanderer{player, static_cast<unsigned>(GetParam().Seed)};

private:
    QDateTime now_ = QDateTime::fromString(Player::Options().Now, Qt::ISODate);
    QStringList recent_;
};

TEST_P(RandomPlay, NothingBreaksAndTheMenuIsNeverLost)
{
    const Session& session = GetParam();
    if (session.Level > 1) {
        PutAtLevel(player, session.Level);
        player.Set("Coins", 400);
        // Half of the players have the daily bonus, the piggy bank and the lessons still before them.
        if (session.Errands.isEmpty() && wanderer.Below(2) == 0) {
            for (const char* key : {"GameDailyBouns", "PiggyBank", "GameBannerTimer", "MenuTurorial", "Rating"})
                player.Set(key, nullptr);
        }
    }
    player.Launch();
    if (session.Level > 1)
        wanderer.ReachMenu();
    for (const QString& errand : session.Errands)
        EXPECT_TRUE(wanderer.Run(errand)) << errand.toStdString();

    for (int stretch = 0; stretch < session.Actions / ActionsInStretch && !HasFailure(); ++stretch) {
        const Steps steps = session.Errands.isEmpty()
                                ? std::next(Errands().begin(), wanderer.Below(std::ssize(Errands())))->second
                                : Errands().at(session.Errands[stretch % session.Errands.size()]);
        // Takes at least one step and at most all, so a stretch can start halfway into an errand:
        // "chest" gives one to four steps.
        PlayStretch(steps.first(1 + wanderer.Below(steps.size())));
    }
}

INSTANTIATE_TEST_SUITE_P(Endurance, RandomPlay, testing::ValuesIn(Sessions()), testing::PrintToStringParamName());

} // namespace
