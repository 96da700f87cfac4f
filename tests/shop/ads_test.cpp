/*
 * Drives rewarded videos, interstitials and native ads against simulated networks. The fixture
 * installs both networks and the analytics, shows the sheet on which a simulated ad is watched,
 * skipped or closed, and connects the ad manager's callbacks to its own fields. Tests pick a
 * network with Use, set the supply, act on the sheet through Choose and on the follow-up question
 * through Answer. What happened is then read from the awaited result, the toasts and the event
 * log.
 */
#include "core/time/game_time.h"
#include "platform/data/prefs.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/simulated_sheet.h"
#include "platform/device/app_events.h"
#include "platform/device/device.h"
#include "shop/ads/game_ads.h"
#include "support/sandbox_test.h"

using namespace Game::Ads;
using namespace Platform;
using Desktop::AdSupply;
using Desktop::SimulatedAdSupply;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr AdsSupport AllMediation{
    .MediationRewardingAd = true, .MediationInterstitialAd = true, .MediationNativeAd = true};
// Leaves the switches at their defaults, which hands the ads to the second network.
constexpr AdsSupport AllSecondNetwork{};

class AdsTest : public SandboxTest {
protected:
    AdsTest()
    {
        // The ports come before the view, so that the ad manager finds both networks when it is
        // created.
        Port<MediationAdsPort>::Install<Desktop::DesktopMediationAds>();
        Port<SecondAdsPort>::Install<Desktop::DesktopSecondAds>();
        Desktop::InstallAnalytics();
        Show("SimulatedSheetView {}");
        Ads = Show<GameAds>("GameAdsView {}");
        // These callbacks are the manager's way to the player: the busy state, toasts and the
        // question after a failed or skipped video. Of the question only the button's label is
        // kept.
        Ads->VideoInit({.Wait = [this](bool isBusy) { IsBusy = isBusy; },
                        .Print = [this](const QString& text) { Toasts << text; },
                        .Dialog = [this](auto, auto, const QString& button) { Question = button; }});
        Wait(500ms);
    }

    void Use(const AdsSupport& switches)
    {
        Ads->SetAdsManager(switches);
        Wait(500ms);
    }

    /// False when no ad comes up to make the choice on.
    bool Choose(const QString& choice)
    {
        const auto* sheet = Desktop::SimulatedSheet::Core.Get();
        // Waiting up to a second and then giving up lets the same helper prove that no ad came.
        if (!Box.WaitUntil([sheet] { return sheet->isVisible(); }, 1s))
            return false;
        Desktop::SimulatedSheet::Core->Choose(choice);
        Wait(500ms);
        return true;
    }

    /// Answers the open question, and gives the label of its button.
    QString Answer(bool tryAgain)
    {
        Wait(300ms);
        // A question may not appear while the busy state still covers the screen.
        EXPECT_FALSE(IsBusy);
        Ads->VideoDialog(tryAgain ? 1 : 0);
        // Taking the label also empties the field, so an old question cannot pass for the next
        // one.
        return std::exchange(Question, {});
    }

    bool ShowsOnReturnAfter(Seconds away)
    {
        // Leaves the app for the given time and comes back. The result tells whether an ad greeted
        // the player, and that ad is closed again.
        AppEvents::Instance()->SetPaused(true);
        Wait(away);
        AppEvents::Instance()->SetPaused(false);
        return Choose("close");
    }

    bool ShowsBetweenLevels()
    {
        Ads->InterstitialRequest(false, 0s);
        return Choose("close");
    }

    std::vector<QString> Requests(const char* network)
    {
        std::vector<QString> zones;
        // Zones are listed in the order of their requests, including requests that brought no ad.
        for (const Json& record : Events().Matching("ad", {{"network", network}, {"action", "request"}}))
            zones.push_back(record["id"].get<QString>());
        return zones;
    }

    GameAds* Ads = nullptr;
    bool IsBusy = false;
    QStringList Toasts;
    QString Question;
};

TEST_F(AdsTest, OnlyAVideoWatchedToTheEndCountsOnEitherNetwork)
{
    int watched = 0;
    for (const AdsSupport& switches : {AllMediation, AllSecondNetwork}) {
        Use(switches);
        Task<bool> play = Ads->VideoAdReward();
        ASSERT_TRUE(Choose("skip"));
        EXPECT_EQ(Answer(false), "پخش دوباره");
        EXPECT_FALSE(Await(play));

        play = Ads->VideoAdReward();
        ASSERT_TRUE(Choose("skip"));
        // A configuration that arrives in the middle must not cut the play off from its answers.
        Use(switches);
        Answer(true);
        ASSERT_TRUE(Choose("watch"));
        EXPECT_TRUE(Await(play));
        EXPECT_FALSE(IsBusy);
        // The counter is shared by both networks and grows by one for each video watched to the
        // end, so it reads 1 and then 2. Skipped plays leave it alone.
        EXPECT_EQ(GameAds::VideoAdCounter(), ++watched);
    }
}

TEST_F(AdsTest, EveryFailureOfAVideoEndsInAQuestionAndCanBeRetried)
{
    // One task lasts through all the failures below; each retry goes on with it instead of
    // starting another.
    const Task<bool> play = Ads->VideoAdReward();
    for (const AdSupply supply : {AdSupply::FailingShow, AdSupply::NoFill}) {
        SimulatedAdSupply = supply;
        Wait(200ms);
        EXPECT_EQ(Answer(true), "بررسی دوباره");
    }
    EXPECT_THAT(Events().Matching("analytics", {{"service", "first"}, {"name", "RewardedAd: No fill"}}), SizeIs(1));

    SimulatedAdSupply = AdSupply::Silent;
    // A network that never answers keeps the player waiting for 49 seconds, and the wait is over
    // when Answer looks shortly after the fiftieth.
    Wait(49s);
    EXPECT_TRUE(IsBusy);
    Wait(1s);
    // The supply returns before the question is answered, because the answer itself starts the
    // next attempt.
    SimulatedAdSupply = AdSupply::Plenty;
    EXPECT_EQ(Answer(true), "بررسی دوباره");
    ASSERT_TRUE(Choose("watch"));
    EXPECT_TRUE(Await(play));
}

TEST_F(AdsTest, AVideoIsRefusedOfflineOverItsLimitAndWithNothingLoaded)
{
    const VideoLimit limit{
        .Active = true, .NumberOfVideoPlaysPerDay = 3, .NumberOfVideoPlaysPerTime = 2, .LongPauseBetweenAds = 600};
    const auto plays = [&] {
        const Task<bool> play = Ads->VideoAdReward(limit);
        // The result is not checked, since a refused play brings up no sheet to choose on.
        Choose("watch");
        return Await(play);
    };
    EXPECT_TRUE(plays());
    EXPECT_TRUE(plays());
    // Two plays in a row use up NumberOfVideoPlaysPerTime and start the 600-second pause, which
    // refuses the third.
    EXPECT_FALSE(plays());
    EXPECT_NEAR(Ads->VideoLimitLongTimer(), 598, 2);
    // Removing the stored pause allows the day's third video. Removing it again does not help the
    // fourth, because the daily count of 3 is full.
    Prefs::DeleteKey("LongPauseBetweenAds1");
    EXPECT_TRUE(plays());
    Prefs::DeleteKey("LongPauseBetweenAds1");
    EXPECT_FALSE(plays());
    // One toast for each of the two refusals; being offline adds the third.
    EXPECT_THAT(Toasts, SizeIs(2));

    Device().IsOnline = false;
    EXPECT_FALSE(Await(Ads->VideoAdReward()));
    EXPECT_THAT(Toasts, SizeIs(3));

    // The supply is cut before the switch of networks, so the second network has nothing loaded.
    // This refusal adds no toast.
    SimulatedAdSupply = AdSupply::NoFill;
    Use(AllSecondNetwork);
    EXPECT_FALSE(Await(Ads->VideoAdReward()));
    EXPECT_THAT(Toasts, SizeIs(3));
}

/// A clock far ahead wrote them: no pause of the limit reaches so far.
TEST_F(AdsTest, AWaitStoredBeyondItsLongestPauseIsOverAndAllowsAVideo)
{
    const VideoLimit limit{
        .Active = true, .NumberOfVideoPlaysPerDay = 3, .LongPauseBetweenAds = 600, .PauseTimeBetweenAd = 30};
    for (const char* far : {"9999/12/31 23:59:59", "2099/01/01 00:00:00"}) {
        // The count is already at the daily limit, so Status can be true only if the far date is
        // dropped and the day begins anew.
        Prefs::Set("NumberOfVideoPlaysPerDay1", 3);
        for (const char* key : {"LongPauseBetweenAds1", "PauseTimeBetweenAd1", "VideoPlaysPerDayDate1"})
            Prefs::Set(key, QString(far));
        EXPECT_EQ(limit.GetLongTimer(), 0) << far;
        EXPECT_EQ(limit.GetTimer(), 0) << far;
        EXPECT_TRUE(limit.Status()) << far << ": the day's window is new, and its count with it";
    }
    // A wait of exactly the longest pause, 30 seconds, is still believed.
    Prefs::Set("PauseTimeBetweenAd1", (Game::Utility::TryTimeNow() + 30s).ToString());
    EXPECT_EQ(limit.GetTimer(), 30);
}

/// The day's videos watched, and a start under a trusted clock set back: neither the pauses nor the day's count
/// end.
TEST_F(AdsTest, NoPauseNorTheDaysCountEndsWhenTheClockStepsBack)
{
    const VideoLimit limit{.Active = true,
                           .NumberOfVideoPlaysPerDay = 3,
                           .NumberOfVideoPlaysPerTime = 3,
                           .LongPauseBetweenAds = 600,
                           .PauseTimeBetweenAd = 30};
    for (const TimeSpan step : {TimeSpan(1min), TimeSpan(10min), TimeSpan(9h), TimeSpan(23h)}) {
        // Each step starts from a cleared limit, so the rounds do not add up.
        limit.DeleteLimit();
        EXPECT_TRUE(limit.Status()) << step / 1min;
        // Three videos fill the daily count and the count per time together, which starts both
        // pauses.
        for (int video = 0; video < 3; ++video)
            limit.SetLimit();
        StepBack(step);
        EXPECT_FALSE(limit.Status()) << step / 1min;
        EXPECT_EQ(Prefs::GetInt("NumberOfVideoPlaysPerDay1"), 3) << step / 1min;
        // The end of a pause is a fixed moment, so a clock set back makes the rest longer: after
        // one minute 660 seconds remain of the long pause and 90 of the short one.
        EXPECT_NEAR(limit.GetLongTimer(), 600 + step / 1s, 1) << step / 1min;
        EXPECT_NEAR(limit.GetTimer(), 30 + step / 1s, 1) << step / 1min;
    }
}

TEST_F(AdsTest, TheSecondNetworkIsPreparedWithItsOwnPlacementsOnlyWhenInUse)
{
    EXPECT_THAT(Events().Matching("ad"), IsEmpty());
    AdsSupport switches = AllMediation;
    // The random choice may fall on the second network, so it is prepared even though the other
    // switches favour mediation.
    switches.RandomRewardingAd = true;
    Use(switches);
    EXPECT_THAT(Requests("second"), ElementsAre("second-video-bazaar", "second-page"));
}

TEST_F(AdsTest, NoInterstitialFollowsAVideoThatWasPlayedAgain)
{
    // Gets past the time after the start in which interstitials are held back, so that this gate
    // cannot be the reason for their absence.
    Wait(10s);
    const Task<bool> play = Ads->VideoAdReward();
    Choose("skip");
    Answer(true);
    Wait(15s);
    Choose("watch");
    EXPECT_TRUE(Await(play));
    EXPECT_THAT(Events().Matching("ad", {{"format", "interstitial"}}), IsEmpty());
}

TEST_F(AdsTest, ANativeSlotThatRunsByItselfKeepsReplacingItsAd)
{
    Use(AllSecondNetwork);
    Show("NativeBannersView { runStartup: true }");
    const auto requests = [this] { return Events().Matching("ad", {{"format", "native"}}).size(); };
    Wait(50s);
    // The count is taken shortly before the slot is due, and the replacement must come within the
    // next 3 seconds.
    const auto first = requests();
    Wait(3s);
    EXPECT_EQ(requests(), first + 1);
}

TEST_F(AdsTest, InterstitialsKeepToTheirGates)
{
    EXPECT_FALSE(ShowsBetweenLevels()) << "too soon after the start";
    Wait(10s);
    EXPECT_TRUE(ShowsBetweenLevels());
    // Nine seconds away are too few and ten are enough.
    EXPECT_FALSE(ShowsOnReturnAfter(9s));
    EXPECT_TRUE(ShowsOnReturnAfter(10s));
    // The refused attempts made no request, so the log holds just the two ads that were shown,
    // each from its own zone.
    EXPECT_THAT(Requests("mediation"), ElementsAre("mediation-page", "mediation-pause"));

    // Stops the ad on return but not the one between levels.
    Ads->PauseInterstitialAds();
    EXPECT_FALSE(ShowsOnReturnAfter(10s));
    EXPECT_TRUE(ShowsBetweenLevels());

    SimulatedAdSupply = AdSupply::NoFill;
    EXPECT_FALSE(ShowsBetweenLevels());
    SimulatedAdSupply = AdSupply::Plenty;
    // A refused attempt itself takes the one second that Choose waits. The gate is thus still shut
    // about 23 seconds after the failed request and open again after about 26.
    Wait(22s);
    EXPECT_FALSE(ShowsBetweenLevels()) << "a failed request shuts the gate for a while";
    Wait(2s);
    EXPECT_TRUE(ShowsBetweenLevels());

    Use(AllSecondNetwork);
    Wait(10s);
    // The second network may show two in a row; limited access then stops them.
    EXPECT_TRUE(ShowsBetweenLevels());
    EXPECT_TRUE(ShowsBetweenLevels());
    Ads->SetLimitedAccess(true);
    EXPECT_FALSE(ShowsBetweenLevels());
}

} // namespace
