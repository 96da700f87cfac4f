/*
 * Sends gift codes to the sandbox server and checks which replies count as a reward, then how
 * numbers are read from reward fields. A malformed code has to fail before any request is made.
 */
#include "shop/gift_code/gift_code.h"
#include "support/sandbox_test.h"

namespace {

using namespace Game::Payment::Gift::GiftCode;
using GiftCodes = SandboxTest;

TEST_F(GiftCodes, AMalformedCodeIsRefusedWithoutARequest)
{
    // Without its blanks "A B 1" is one character shorter than the AB12 accepted below; the others
    // hold a hyphen or run to sixteen characters.
    for (const char* code : {"A B 1", "AB-CD", "ABCDEFGH12345678"})
        EXPECT_FALSE(Await(InsertAsync(code)).Success) << code;
    EXPECT_THAT(Events().Matching("request"), testing::IsEmpty());
}

TEST_F(GiftCodes, OnlyAnObjectFromAWorkingServerIsAReward)
{
    struct Case {
        int Status;
        const char* Body;
        bool Success;
        const char* Log;
    };
    const Case cases[] = {
        {200, "{}", true, ""},      {200, "Error::تمام شد", false, "تمام شد"},
        {200, "", false, ""},       {200, "[1]", false, ""},
        {200, "<html>", false, ""}, {500, R"({"Coins":1})", false, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Body);
        Box.Server().Switch("fault", {{"mode", "reply"}, {"status", row.Status}, {"body", row.Body}});
        const Outcome outcome = Await(InsertAsync(" AB 12 "));
        EXPECT_EQ(outcome.Success, row.Success);
        EXPECT_EQ(outcome.Code, "AB12");
        EXPECT_EQ(outcome.Log, row.Log);
        // The rewards are an empty object after a failure too, even when a 500 reply carried
        // coins.
        EXPECT_EQ(outcome.Rewards, Json::object());
    }
}

TEST(GiftRewards, AValueThatIsNoWholeNumberCountsAsZero)
{
    // Big exceeds 2147483647, the largest 32-bit integer, so GetInt gives 0 and not a truncated
    // number, while GetLong reads it whole.
    const Json rewards = Json::parse(R"({"Text":"250","Word":"abc","Half":1.5,"List":[1],"Big":5000000000})");
    EXPECT_EQ(GetInt(rewards, "Text"), 250);
    EXPECT_EQ(GetLong(rewards, "Big"), 5'000'000'000);
    for (const char* key : {"Word", "Half", "List", "Big", "Absent"})
        EXPECT_EQ(GetInt(rewards, key), 0) << key;
}

} // namespace
