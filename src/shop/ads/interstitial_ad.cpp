/*
 * Runs one cycle of a full-screen ad, from the request to the end of the show. Request guards the
 * entrance with waitRequest_, RequestAds picks the zone and asks the mediation network if that is
 * switched on, and Show plays the ad. pauseTimer_ serves twice: it holds the moment the game was
 * left, and then the start of the request.
 */
#include "shop/ads/interstitial_ad.h"

#include "core/utility/device_info.h"
#include "platform/device/log.h"
#include "platform/device/random.h"
#include "shop/ads/game_ads.h"
#include "shop/ads/mediation.h"

using namespace Platform;

namespace Game::Ads {

Task<> InterstitialAd::Request(bool pause, Seconds away)
{
    if (!Utility::NetworkAccess() || waitRequest_)
        co_return;
    if (pause) {
        pauseTimer_ = FrameClock::RealTime();
        co_return;
    }

    waitRequest_ = true;
    // Opens the gate on every way out, and its shared pointer keeps the object alive across the
    // waits below.
    const auto release = qScopeGuard([self = shared_from_this()] { self->waitRequest_ = false; });
    const bool isReturn = away > 0s;
    if (isReturn) {
        co_await Delay(100ms);
        // With `away` at 30 s and a pause noted at 100 s, a return at 120 s ends here, while one
        // at 140 s goes on.
        if (FrameClock::RealTime() - pauseTimer_ < away)
            co_return;
    }
    try {
        co_await RequestAds(isReturn);
    } catch (const std::exception& error) {
        Log::Error(QString("RequestInterstitialAd: ") + error.what());
    }
}

QString InterstitialAd::ChooseZone(bool pause) const
{
    const bool isVideo = VIDEO_SUPPORT == VideoSupport::HalfTheTime ? Random::Below(0, 10'000) >= 5000
                                                                    : VIDEO_SUPPORT == VideoSupport::Always;
    Log::Info(
        QString("VIDEO_SUPPORT: %1, %2").arg(static_cast<int>(VIDEO_SUPPORT)).arg(isVideo ? "True" : "False"));
    if (isVideo)
        return pause ? VIDEO_PAUSE_ZONE : VIDEO_PAGE_ZONE;
    return pause ? PAUSE_ZONE : PAGE_ZONE;
}

Task<> InterstitialAd::RequestAds(bool pause)
{
    const QString zone = ChooseZone(pause);
    if (zone.isEmpty())
        co_return;

    pauseTimer_ = FrameClock::RealTime();
    if (GameAds::Core->Switches().MediationInterstitialAd) {
        Mediation::InterstitialBanner.SetZone(zone);
        if (!co_await Mediation::InterstitialBanner.Request()) {
            // A request that fails after 5 s holds the gate for another 20 s; one that took longer
            // than TIMEOUT frees it at once.
            co_await WaitUntil([this] { return FrameClock::RealTime() - pauseTimer_ >= TIMEOUT; });
            co_return;
        }
    }
    co_await Show();
}

Task<> InterstitialAd::Show()
{
    if (GameAds::Core->Switches().MediationInterstitialAd)
        co_await Mediation::InterstitialBanner.Show();
    else if (!GameAds::Core->IsPauseInterstitialAds())
        co_await GameAds::Core->Listener().ShowAds();
    // Closing the ad is itself a return from the background, which must still find the gate shut.
    co_await Delay(200ms);
}

} // namespace Game::Ads
