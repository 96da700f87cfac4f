/*
 * Turns the mediation network's callbacks into tasks. Request and the interstitial and native Show
 * hand the port lambdas that set a shared result, and wait until it is set. The zone and the ad id
 * stay in the object between calls, so Show can use the ad of an earlier Request, and asks for one
 * through EnsureAd if there is none.
 */
#include "shop/ads/mediation.h"

#include "core/events/game_events.h"
#include "platform/device/log.h"
#include "platform/device/port.h"
#include "platform/time/wait.h"

using namespace Platform;

namespace Game::Ads::Mediation {

void Filed::SendError(const QString& message)
{
    Events::GameEvents::SendEvents("FailedAds", message);
}

void ZoneRequest::SetZone(const QString& zone)
{
    // An id belongs to the zone it was requested for; kept, it would let EnsureAd pass the old
    // zone's ad.
    adId_.clear();
    zone_ = zone;
}

Task<bool> ZoneRequest::Request()
{
    if (zone_.isEmpty()) {
        Log::Error("Zone id is empty!");
        co_return false;
    }

    // Shared, so that a callback the network still holds stays valid after this task has ended.
    const auto isAnswered = std::make_shared<bool>(false);
    const auto ready = [this, isAnswered](const QString& adId) {
        Log::Info("AdId: " + adId);
        adId_ = adId;
        *isAnswered = true;
    };
    const auto failed = [this, isAnswered](const QString& message) {
        *isAnswered = true;
        Filed::SendError(QString("%1: %2").arg(name_, message));
    };
    Port<MediationAdsPort>()->SetUserConsent(true);
    Port<MediationAdsPort>()->Request(kind_, zone_, ready, failed);
    co_await WaitUntil([isAnswered] { return *isAnswered; });
    co_return !adId_.isEmpty();
}

Task<bool> ZoneRequest::EnsureAd()
{
    co_return !adId_.isEmpty() || co_await Request();
}

Task<> RewardedZone::Show(MediationAdsPort::RewardedEvents events)
{
    // The task ends once the ad is handed over. The outcome comes through `events`, and so does a
    // missing ad.
    if (co_await EnsureAd())
        Port<MediationAdsPort>()->ShowRewarded(GetID(), events);
    else
        events.Failed("There is no ad to show");
}

Task<> InterstitialZone::Show()
{
    if (!co_await EnsureAd())
        co_return;
    const auto hasEnded = std::make_shared<bool>(false);
    const auto end = [hasEnded](const auto&...) { *hasEnded = true; };
    Port<MediationAdsPort>()->ShowInterstitial(GetID(), end, end);
    co_await WaitUntil([hasEnded] { return *hasEnded; });
}

Task<bool> NativeZone::Show(NativeView view)
{
    if (!co_await EnsureAd())
        co_return false;

    // Empty until the first report, which then stands: a failure reported after an impression
    // still leaves true.
    const auto isSeen = std::make_shared<std::optional<bool>>();
    const auto report = [isSeen](const QString& event, bool seen) {
        Log::Info("onNativeAd " + event);
        *isSeen = isSeen->value_or(seen);
    };
    Port<MediationAdsPort>()->ShowNative(
        GetID(), view,
        {.Impression = [report] { report("impression", true); },
         .Clicked = [report] { report("click", true); },
         .Failed = [report](const QString& message) { report("showFailed: " + message, false); }});
    co_await WaitUntil([isSeen] { return isSeen->has_value(); });
    co_return isSeen->value_or(false);
}

} // namespace Game::Ads::Mediation
