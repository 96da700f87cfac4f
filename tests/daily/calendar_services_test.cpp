/*
 * Checks what the calendar game takes from its server, namely the media of a puzzle's clues and
 * the puzzle of a day, and how it paces the videos that unlock days. Download and day fetching
 * answer with an empty optional on failure, and one bad part refuses the whole. For videos,
 * VideoAdCheck asks whether one may be offered and AddTime records one that was watched; both work
 * on a stored counter and a stored end of the pause.
 */
#include "core/hub/game_center.h"
#include "core/store/save_api.h"
#include "core/time/game_time.h"
#include "daily/calendar/daily_game_server.h"
#include "daily/calendar/unlock_videos.h"
#include "support/sandbox_test.h"

namespace {

using namespace NewGame::DailyGame::DailyGame;
using testing::IsEmpty;
using testing::SizeIs;

class CalendarServices : public SandboxTest {
protected:
    // Makes one clue for each name, in order, so a name's place in the list is its clue's index.
    std::optional<std::vector<DailyAssets>> Download(const QStringList& names)
    {
        BuildCrossLevel puzzle;
        for (const QString& name : names)
            puzzle.Question.push_back({.Asset = name});
        return Await(DailyGameServer::GetAssets(puzzle));
    }
};

TEST_F(CalendarServices, DownloadTheMediaOfEveryClueOrNone)
{
    // The empty name and the video give no asset, which leaves two of four. Id is the clue's index
    // from zero, so the gaps remain: 1 for the picture and 3 for the sound. The prefix is matched
    // in either case of letters.
    const std::optional assets = Download({"", "PIC_Apple", "video_rain", "sound_wind"});
    ASSERT_THAT(assets, testing::Optional(SizeIs(2)));
    EXPECT_EQ(assets->front().Id, 1);
    EXPECT_TRUE(Platform::Sprites::NaturalSize(assets->front().Photo).isValid());
    EXPECT_EQ(assets->back().Id, 3);
    EXPECT_GT(Platform::Clips::Length(assets->back().Sound), 0s);

    // The second clue could be downloaded, but one missing file empties the whole result. The next
    // line does the same with the kinds swapped.
    EXPECT_FALSE(Download({"pic_missing", "sound_wind"}));
    EXPECT_FALSE(Download({"sound_missing", "pic_apple"}));
}

TEST_F(CalendarServices, TakeNoDayWithAnAnswerThatTheKeyboardCannotType)
{
    // Builds a day with two clues that differ only in their answers, so the answers alone decide
    // whether it is taken.
    const auto dayWith = [](const char* first, const char* second) {
        const auto question = [](const char* reply) {
            return Json{{"Text", "نخستین ماه سال"}, {"Asset", ""}, {"Reply", reply}};
        };
        return Json{{"Code", "01"}, {"Levels", {{"Id", "01"}, {"Question", {question(first), question(second)}}}}};
    };
    // One answer that cannot be typed is enough to make the day unwinnable, wherever it stands.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"فروردین", "فروردین", true},    {"ABCDE", "ABCDE", false},   {"فرور\uFFFDدین", "فرور\uFFFDدین", false},
        {"فروردینq", "فروردینq", false}, {"فروردین", "ABCDE", false}, {"ABCDE", "فروردین", false},
    };
    for (const auto& [first, second, isTaken] : cases) {
        Box.Server().Switch("fault",
                            {{"path", "dailygame/calendar"}, {"mode", "reply"}, {"body", dayWith(first, second)}});
        EXPECT_EQ(Await(DailyGameServer::Level(14030105)).has_value(), isTaken) << first << ", " << second;
    }
}

TEST_F(CalendarServices, KeepADownloadedNameInsideItsFolder)
{
    EXPECT_FALSE(Download({"../photo/pic_apple"}));
    // Refusing the result is not enough: a name that climbs out of its folder must not even cause
    // a request.
    EXPECT_THAT(Events().Mentioning("request", "pic_apple"), IsEmpty());

    // A question mark would begin a query and %2e is an encoded dot, so both could alter the
    // address although neither contains a plain climbing path.
    EXPECT_FALSE(Download({"pic_apple.jpg?"}));
    EXPECT_FALSE(Download({"%2e%2e/photo/pic_apple"}));
}

TEST_F(CalendarServices, OfferAFewVideosAtWillAndThenOneAfterEachPause)
{
    using namespace UnlockVideos;
    // VideoAdLimit holds how many videos are free to watch at once and then the minutes of pause
    // before each further one.
    const DailyServer server{.UnlockVideoAd = true, .VideoAdLimit = {3, 30}};
    const DateTime now = Game::Utility::TryTimeNow();

    for (int video = 0; video < 3; ++video) {
        EXPECT_TRUE(VideoAdCheck(server, now));
        AddTime(server, now);
    }
    // The pause still holds at exactly 30 minutes and is over at 31.
    EXPECT_FALSE(VideoAdCheck(server, now + 30min));
    // This check also changes the counter: passing after a pause lowers it from 3 to 2, which
    // makes room for one video.
    EXPECT_TRUE(VideoAdCheck(server, now + 31min));
    EXPECT_EQ(GameCenter::VideoAdsCoinsDailyGame.Get(), 2);
    // The count is back at 3 and a new pause runs from minute 31 to minute 61, so minute 60 is
    // still too early.
    AddTime(server, now + 31min);
    EXPECT_FALSE(VideoAdCheck(server, now + 60min));

    // With the counter at 0 the limit cannot be the reason for a refusal. What remains is the
    // switch being off, and then a limit that lacks its minutes.
    GameCenter::VideoAdsCoinsDailyGame = 0;
    EXPECT_FALSE(VideoAdCheck({.UnlockVideoAd = false, .VideoAdLimit = {3, 30}}, now));
    EXPECT_FALSE(VideoAdCheck({.UnlockVideoAd = true, .VideoAdLimit = {3}}, now));
}

/// A pause begun under a trusted clock that is then set back goes on; one whose end a clock far ahead wrote is
/// over.
TEST_F(CalendarServices, APauseBetweenVideosEndsNoEarlierWhenTheClockStepsBack)
{
    using namespace UnlockVideos;
    const DailyServer server{.UnlockVideoAd = true, .VideoAdLimit = {1, 30}};
    const DateTime now = Game::Utility::TryTimeNow();
    for (const TimeSpan step : {TimeSpan(1min), TimeSpan(10min), TimeSpan(9h), TimeSpan(23h)}) {
        // AddTime raises the count from 1 to 2, above the limit of 1. A refused check must leave
        // it at 2, since lowering it would give a video away.
        GameCenter::VideoAdsCoinsDailyGame = 1;
        AddTime(server, now);
        // The clock is set back only through the time passed in, so the stored end stays as
        // AddTime wrote it.
        EXPECT_FALSE(VideoAdCheck(server, now - step)) << step / 1min;
        EXPECT_EQ(GameCenter::VideoAdsCoinsDailyGame.Get(), 2) << step / 1min;
    }
    for (const char* far : {"9999/12/31 23:59:59", "2099/01/01 00:00:00"}) {
        GameCenter::Store::SaveGame("UnlockPuzzleVideo", QString(far));
        EXPECT_TRUE(VideoAdCheck(server, now)) << far;
    }
}

} // namespace
