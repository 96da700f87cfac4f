/*
 * Counts the interstitial requests that GameSync makes as the player returns from levels. A
 * counting port takes the place of the real ads, and the thresholds are read from the ServerEvents
 * item, so the test follows its values instead of fixed numbers.
 */
#include "core/hub/game_center.h"
#include "core/ports/ads_port.h"
#include "core/server/server_events.h"
#include "meta/launch/game_sync.h"
#include "support/sandbox_test.h"

namespace {

struct CountingAds : AdsPort {
    void SetInterstitialSupport(bool allowed) override { IsAllowed = allowed; }
    void InterstitialRequest(bool, float) override { ++Requests; }

    bool IsAllowed = false;
    int Requests = 0;
};

using GameSyncTest = SandboxTest;

TEST_F(GameSyncTest, InterstitialsComeEveryFewReturnsAndAtOnceAfterADailyMode)
{
    const auto& ads = Port<AdsPort>::Install<CountingAds>();
    const auto* server = Show<ServerEvents>("ServerEvents {}");
    Wait(5s);

    // One level below the threshold even ShowAds(true) asks for nothing and leaves the counter at
    // 0.
    GameCenter::LastLevel = server->BannerAdsLevel() - 1;
    GameSync::ShowAds(true);
    EXPECT_FALSE(ads.IsAllowed);
    EXPECT_EQ(GameSync::BannerLevelCounter, 0);

    GameCenter::LastLevel = server->BannerAdsLevel();
    ASSERT_GT(server->BannerAdsLimit(), 1);
    // The check precedes the call: with a limit of 3, two returns pass without a request and the
    // third makes it.
    for (int returns = 0; returns < server->BannerAdsLimit(); ++returns) {
        EXPECT_EQ(ads.Requests, 0);
        GameSync::ShowAds(false);
    }
    EXPECT_TRUE(ads.IsAllowed);
    EXPECT_EQ(ads.Requests, 1);

    GameSync::ShowAds(true);
    EXPECT_EQ(ads.Requests, 2);
    EXPECT_EQ(GameSync::BannerLevelCounter, 0);
}

} // namespace
