/*
 * Checks what decides whether the word-guessing mode opens: the reading and ordering of version
 * numbers, a configuration file and the puzzle of a day. Answer scripts the server's reply for a
 * path, and the fetch that follows gives an empty optional when anything in the reply cannot be
 * used. Nothing is half accepted, so one bad field closes the mode or drops the day.
 */
#include "daily/common/version_number.h"
#include "daily/word_guess/server/daily_password_server.h"
#include "platform/device/device.h"
#include "support/sandbox_test.h"

namespace {

using namespace NewGame::DailyGame::Password;
using NewGame::DailyGame::VersionNumber;

TEST(VersionNumber, ComparesNumberByNumber)
{
    // Calling value() throws on a text that does not parse, so this helper is for readable
    // versions only; the unreadable ones go to Parse directly.
    const auto version = [](const char* text) { return VersionNumber::Parse(text).value(); };
    EXPECT_GT(version("2.0"), version("1.2.10"));
    EXPECT_GT(version("1.10"), version("1.9"));
    EXPECT_LT(version("1.2.10"), version("1.3"));
    // Missing parts count as zero.
    EXPECT_EQ(version("1.2"), version("1.2.0"));
    for (const char* unreadable : {"", "1.x", "1..2", "-1"})
        EXPECT_FALSE(VersionNumber::Parse(unreadable)) << unreadable;
}

class WordGuessServer : public SandboxTest {
protected:
    void Answer(const char* path, const char* mode, const Json& body = {})
    {
        Box.Server().Switch("fault", {{"path", path}, {"mode", mode}, {"body", body}});
    }
};

TEST_F(WordGuessServer, OnlyASoundConfigurationOpensTheMode)
{
    // A patch case changes one field of a configuration that opens the mode when untouched, as the
    // first row shows, so that field alone explains the result. Version 0.99.99 is already reached
    // by the app and 1.0.1 is not yet.
    const std::tuple<const char*, Json, bool> cases[] = {
        {"none", {}, true},
        {"patch", {{"ActiveVersion", "0.99.99"}}, true},
        {"patch", {{"ActiveVersion", "1.0.1"}}, false},
        {"patch", {{"ActiveVersion", "new"}}, false},
        {"patch", {{"Active", false}}, false},
        {"patch", {{"RewardDay", "often"}}, false},
        {"rubbish", {}, false},
        {"fail", {}, false},
    };
    for (const auto& [mode, body, opens] : cases) {
        Answer("dailypassword.json", mode, body);
        EXPECT_EQ(Await(DailyPasswordServer::Get()).has_value(), opens) << mode << body;
    }

    // The server answers normally again, so only the lost connection can cause the refusal.
    Answer("dailypassword.json", "none");
    Platform::Device().IsOnline = false;
    EXPECT_FALSE(Await(DailyPasswordServer::Get()));
}

TEST_F(WordGuessServer, ADayNeedsAnAnswerAndItsSpacesTakeNoCell)
{
    const auto fetch = [this] { return Await(DailyPasswordServer::Level("14030105", LevelType::Daily)); };

    // The day's code is spread over the path: 1403 is the year's folder, 140301 the month's and
    // 14030105 the file.
    Answer("dailypassword/calendar/1403/140301/14030105.json", "reply", {{"Reply", "دل تنگ"}});
    // The answer has two words, of 2 and 3 letters; the space between them is not counted.
    EXPECT_EQ(fetch().value().Length(), 5);
    // Nor one that the keyboard could never type.
    for (const Json& body : {Json::object(), Json{{"Reply", " "}}, Json::array({1}), Json{{"Reply", "ABCDE"}},
                             Json{{"Reply", "آی\uFFFDنه"}}, Json{{"Reply", "آینهq"}}}) {
        Answer("dailypassword/calendar", "reply", body);
        EXPECT_FALSE(fetch()) << body;
    }
}

} // namespace
