/*
 * Runs friend challenges through DailyPasswordManager against the sandbox's server, whose reply
 * for playgame.php a test can replace with Answer. Ask sends one code and waits for the outcome,
 * so a test judges the returned GameData or the recorded request events. The last two tests turn
 * to what is kept in Prefs: the device's id and the numbered challenge slots.
 */
#include "daily/word_guess/daily_password_manager.h"
#include "daily/word_guess/server/play_friends.h"
#include "platform/data/prefs.h"
#include "platform/device/device.h"
#include "support/sandbox_test.h"

namespace {

using namespace Game::Friends;
using NewGame::DailyGame::Password::DailyPasswordManager;
using testing::IsEmpty;

class Friends : public SandboxTest {
protected:
    std::optional<GameData> Ask(InviteType type, const QString& code)
    {
        return Await(DailyPasswordManager::ConnectFriends(type, {.Active = true, .Code = code}));
    }

    void Answer(const Json& body)
    {
        Box.Server().Switch("fault", {{"path", "playgame.php"}, {"mode", "reply"}, {"body", body}});
    }
};

TEST_F(Friends, AMalformedCodeIsNotSent)
{
    // The last code reaches six characters by its newline alone, which a pattern ending in "$"
    // could let through.
    for (const char* code : {"ab12", "ab 12c", "ab-12c", "ab12cب", "AB12C\n"})
        EXPECT_FALSE(Ask(InviteType::User, code)) << code;
    // Stands before the valid code, whose own request would otherwise be among the events.
    EXPECT_THAT(Events().Mentioning("request", "playgame.php"), IsEmpty());
    EXPECT_EQ(Ask(InviteType::User, "start1").value().Code, "START1");
}

TEST_F(Friends, AnAnswerWithoutWhatWasAskedForIsAFailure)
{
    using enum InviteType;
    Answer(Json::object());
    for (const InviteType type : {Register, User, UserRandom, UserReport})
        EXPECT_FALSE(Ask(type, "START1"));

    // A Reply of one blank counts as no answer for User, while UserReport gets by without it.
    Answer({{"Code", "START1"}, {"Reply", " "}});
    EXPECT_FALSE(Ask(User, "START1"));
    EXPECT_TRUE(Ask(UserReport, "START1"));
}

TEST_F(Friends, NeitherNameNorClueGivesTheAnswerAway)
{
    // The space in Reply is missing from Name and Question, so the match shows up only against the
    // normalised answer.
    Answer({{"Code", "START1"}, {"Name", "دلتنگ"}, {"Question", "دلتنگ"}, {"Reply", "دل تنگ"}});
    const GameData challenge = Ask(InviteType::User, "START1").value();
    EXPECT_EQ(std::tuple(challenge.Name, challenge.Question, challenge.Reply), std::tuple("پدربزرگ", "", "دلتنگ"));
}

TEST_F(Friends, ADeviceWithoutAnIdKeepsTheOneItIsGiven)
{
    EXPECT_THAT(PlayFriends::GetId().Short.toStdString(), testing::MatchesRegex("[0-9A-F]{8}"));
    EXPECT_FALSE(Platform::Prefs::HasKey("EM_GID"));

    Platform::Device().UniqueId.clear();
    const QString id = PlayFriends::GetId().Full;
    EXPECT_TRUE(id.startsWith("EM"));
    // The second call has to return the id made by the first, here unshortened.
    EXPECT_EQ(PlayFriends::GetId().Short, id);
}

TEST_F(Friends, ADeletedChallengeLeavesNothingToTheNextInItsSlot)
{
    const auto add = [](const QString& code) { return DailyPasswordManager::AddNewGame({.Code = code}, false); };
    for (int slot = 1; slot <= DailyPasswordManager::CAPACITY_GAMEFRIENDS; ++slot)
        ASSERT_EQ(add(QString("CODE%1").arg(slot)), slot);
    EXPECT_EQ(add("EXTRA"), std::nullopt);
    // A code that already has a slot gets that slot back even when there is no room for a new one.
    EXPECT_EQ(add("CODE8"), 8);

    // This key is the slot's key without its number, so deleting slot 7 must not go by prefix.
    Platform::Prefs::Set("DailyPassword", QString("the day's board"));
    Platform::Prefs::Set("DailyPassword7", QString("the challenge's board"));
    EXPECT_TRUE(DailyPasswordManager::Delete("CODE7"));
    EXPECT_FALSE(DailyPasswordManager::Delete("CODE7"));
    EXPECT_FALSE(Platform::Prefs::HasKey("DailyPassword7"));
    EXPECT_TRUE(Platform::Prefs::HasKey("DailyPassword"));
    EXPECT_EQ(add("EXTRA"), 7);
}

} // namespace
