/*
 * Checks the hub's number texts, hint stock, shop access, elapsed time and rewarded videos by
 * calling its functions and reading the results back from the store by key. Most steps build on
 * the state that earlier steps of the same test left, so their order matters.
 */
#include "core/hub/app_bookkeeping.h"
#include "core/hub/market_type.h"
#include "core/ports/ads_port.h"
#include "core/time/game_time.h"
#include "core/utility/language.h"
#include "platform/device/device.h"
#include "platform/scene/display.h"
#include "support/sandbox_test.h"

namespace {

using namespace GameCenter;
using Game::Utility::TimeNow;

TEST(HubTexts, WritesAndReadsNumbers)
{
    // The short form cuts digits off and does not round: 12'999 gives 12.9K, not 13K.
    const std::vector<std::tuple<qint64, QString, QString>> cases{
        {999, "999", "999"},
        {1000, "1000", "1K"},
        {12'999, "12,999", "12.9K"},
        {1'234'567, "1,234,567", "1.2M"},
        {10'000'000, "10000000", "10M"},
        {2'500'000'000'000, "2500000000000", "2.5T"},
    };
    for (const auto& [number, price, brief] : cases) {
        EXPECT_EQ(GetLongToPrice(number), price);
        EXPECT_EQ(ConvertLongToString(number), brief);
    }
    EXPECT_EQ(ConvertStringToLong("2.5T"), 2'500'000'000'000);
    EXPECT_EQ(ConvertStringToLong("12"), 0);
    EXPECT_THROW(ConvertStringToLong("xK"), std::invalid_argument);
}

using Hub = SandboxTest;

TEST_F(Hub, CountsHintsAndShufflesWithoutLoss)
{
    // The amount is taken off the stock, so -1 adds a hint. The result is the count that is left.
    EXPECT_EQ(SetHints(CurrencyType::Letter, 1), 0);
    EXPECT_EQ(SetHints(CurrencyType::Letter, -1), 1);
    EXPECT_EQ(Store::LoadGame("Letter_Count", 0), 1);

    const QList<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_THAT(Shuffle(list), testing::AllOf(testing::UnorderedElementsAreArray(list), testing::Ne(list)));
}

TEST_F(Hub, TheShopAndTheDirectionFollowStoreAndLanguage)
{
    const auto* display = Platform::Display::Instance();
    Platform::Device().Country = "de";
    EXPECT_TRUE(CanShopping());

    Game::GameApp::App::SetType(Game::GameApp::MarketType::GooglePlay);
    // On this market, level 6 alone does not open the shop. Persian opens it at level 6 but not at
    // level 5.
    LastLevel = 6;
    EXPECT_FALSE(CanShopping());
    EXPECT_FALSE(display->RightToLeft());

    Game::Utility::SetPersian();
    EXPECT_TRUE(CanShopping());
    EXPECT_TRUE(display->RightToLeft());
    LastLevel = 5;
    EXPECT_FALSE(CanShopping());
}

TEST_F(Hub, TellsElapsedTimeOnlyByTheTrustedDate)
{
    App::RegisterGame();
    EXPECT_TRUE(Store::ExistStore("RegisterDate"));
    EXPECT_FALSE(Store::ExistStore("GameVisitTime"));
    EXPECT_FALSE(App::GetGameDay());

    SetDate(true, TimeNow());
    // Minutes run up to 121; from 122 on the text counts whole hours, 122 / 60 = 2. A negative age
    // keeps its sign.
    const std::vector<std::pair<TimeSpan, QString>> cases{
        {121min, "121 Minutes"}, {122min, "2 Hours"}, {24h, "1 Days"}, {-30min, "-30 Minutes"}};
    for (const auto& [age, text] : cases) {
        Store::SaveGame("RegisterDate", (TimeNow() - age).ToString());
        EXPECT_EQ(App::GetGameDay(), text);
    }
}

struct ScriptedAds : AdsPort {
    bool Exists() const override { return true; }
    Task<bool> VideoAdReward() override { co_return IsWatched; }

    // Read when the ad is played, so a test can change the outcome after the port is installed.
    bool IsWatched = false;
};

TEST_F(Hub, CountsOnlyVideosWatchedToTheEnd)
{
    const auto play = [this] { return Await(App::VideoPlay("Hint", VideoPopup::Hint, false)); };
    // No port is installed yet, and the play must fail without counting.
    EXPECT_FALSE(play());
    auto& ads = Port<AdsPort>::Install<ScriptedAds>();
    EXPECT_FALSE(play());
    EXPECT_FALSE(Store::ExistStore("VideoAds"));

    ads.IsWatched = true;
    EXPECT_TRUE(play());
    EXPECT_EQ(VideoAds.Get(), 1);
    EXPECT_EQ(VideoAdsHintDaily.Get(), 1);
    EXPECT_EQ(VideoAdsDaily.Get(), 0);
    // The stored limit is a moment in the future, so the time left is that date less the present.
    const TimeSpan pause = Game::Utility::DateParse(Store::LoadGame("GameVideoAdsLimit", "")) - TimeNow();
    EXPECT_TRUE(pause >= 10s && pause <= 19s);
}

} // namespace
