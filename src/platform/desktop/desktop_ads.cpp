/*
 * Simulates two ad networks, with sheets in place of real ads. A public call writes a journal
 * record and starts a coroutine, which waits a frame before it answers, so callers never get their
 * answer inside the call itself. The mediation network answers through the callbacks of each call;
 * the second one uses a shared listener, except for native ads, and remembers which placements are
 * loaded. SimulatedAdSupply steers both and is read again after the wait.
 */
#include "platform/desktop/desktop_ads.h"

#include "platform/desktop/simulated_sheet.h"
#include "platform/device/journal.h"
#include "platform/device/port.h"
#include "platform/services/links.h"

namespace Platform::Desktop {
namespace {

constexpr auto Mediation = "mediation";
constexpr auto Second = "second";
constexpr auto NoFill = "No fill";
constexpr auto ShowFailed = "The ad could not be shown";
constexpr auto AdvertiserPage = "https://advertiser.example/tea";

void Record(const char* network, const char* action, AdKind kind, const QString& id)
{
    // Indexed by the number of the kind, so the order here must follow that of AdKind.
    constexpr std::array Formats{"rewarded", "interstitial", "native"};
    Journal::Record(
        "ad", {{"network", network}, {"action", action}, {"format", Formats[static_cast<int>(kind)]}, {"id", id}});
}

// False also while there is no sheet host. ShowSheet uses Core without a test of its own, so its
// callers ask this first.
bool CanShow()
{
    return SimulatedAdSupply != AdSupply::FailingShow && SimulatedSheet::Core;
}

/// True when the player saw a video to its end.
Task<bool> ShowSheet(AdKind kind)
{
    const SimulatedSheet::Question video{
        .Title = "تبلیغ ویدئویی · Video ad",
        .Text = "روی گوشی، اینجا یک ویدئوی تبلیغاتی پخش می\u200Cشود.\nOn a phone, a video ad plays here",
        .Choices = {{"watch", "تماشا تا آخر · Watch to the end"}, {"skip", "رد کردن · Skip"}},
        .LeavesGame = true};
    const SimulatedSheet::Question page{
        .Title = "تبلیغ تمام\u200Cصفحه · Full-screen ad",
        .Text = "روی گوشی، اینجا یک تبلیغ نمایش داده می\u200Cشود.\nOn a phone, an ad shows here",
        .Choices = {{"close", "بستن · Close"}},
        .LeavesGame = true};
    // The full-screen page has no "watch" choice, so for an interstitial this gives false and the
    // caller has to ignore it.
    co_return co_await SimulatedSheet::Core->Ask(kind == AdKind::Rewarded ? video : page) == "watch";
}

NativeAdContent SampleNativeAd()
{
    return {.Advertiser = "advertiser.example",
            .Headline = "چایخانهٔ بازارچه",
            .Description = "تبلیغ شبیه\u200Cسازی\u200Cشده: یک استکان چای تازه\u200Cدم مهمان ما "
                           "باشید",
            .CallToAction = "مشاهده",
            .Icon = "art/promo/game_5",
            .Image = "art/promo/game_5"};
}

} // namespace

void DesktopMediationAds::Request(AdKind kind, const QString& zone, const AdReady& ready, const AdFailure& failed)
{
    Record(Mediation, "request", kind, zone);
    // Silence is settled here, at the time of the call, while NoFill is looked at a frame later in
    // Answer.
    if (SimulatedAdSupply != AdSupply::Silent)
        Answer(zone, ready, failed);
}

void DesktopMediationAds::ShowRewarded(const QString& adId, const RewardedEvents& events)
{
    Record(Mediation, "show", AdKind::Rewarded, adId);
    PlayVideo(events);
}

void DesktopMediationAds::ShowInterstitial(const QString& adId, const std::function<void()>& closed,
                                           const AdFailure& failed)
{
    Record(Mediation, "show", AdKind::Interstitial, adId);
    PlayInterstitial(closed, failed);
}

void DesktopMediationAds::ShowNative(const QString& adId, const NativeView& view, const NativeEvents& events)
{
    Record(Mediation, "show", AdKind::Native, adId);
    FillNative(adId, view, events);
}

// The parameters are values, here and in the other coroutines, because the references given to the
// public method may be gone once the frame has passed.
Task<> DesktopMediationAds::Answer(QString zone, AdReady ready, AdFailure failed)
{
    co_await NextFrame();
    if (SimulatedAdSupply == AdSupply::NoFill)
        failed(NoFill);
    else
        ready(QString("%1#%2").arg(zone).arg(++served_));
}

// Ends in exactly one of Failed or Closed. The reward is reported before the closing, so a handler
// of Closed can already count on it.
Task<> DesktopMediationAds::PlayVideo(RewardedEvents events)
{
    co_await NextFrame();
    if (!CanShow()) {
        events.Failed(ShowFailed);
    } else if (co_await ShowSheet(AdKind::Rewarded)) {
        events.Rewarded();
        events.Closed(Completion::Completed);
    } else {
        events.Closed(Completion::Skipped);
    }
}

Task<> DesktopMediationAds::PlayInterstitial(std::function<void()> closed, AdFailure failed)
{
    co_await NextFrame();
    if (!CanShow()) {
        failed(ShowFailed);
        co_return;
    }
    // The choice does not matter here: `closed` runs however the sheet was answered.
    co_await ShowSheet(AdKind::Interstitial);
    closed();
}

Task<> DesktopMediationAds::FillNative(QString adId, NativeView view, NativeEvents events)
{
    co_await NextFrame();
    // A native ad is drawn into the caller's view and needs no sheet, so only the supply is tested
    // and not CanShow.
    if (SimulatedAdSupply == AdSupply::FailingShow) {
        events.Failed(ShowFailed);
        co_return;
    }
    // A click can come long after this coroutine has ended, so the lambda holds its own copies of
    // the id and the handler.
    view.Fill(SampleNativeAd(), [adId, clicked = events.Clicked] {
        Record(Mediation, "click", AdKind::Native, adId);
        clicked();
        Port<LinksPort>()->Open(AdvertiserPage);
    });
    events.Impression();
}

void DesktopSecondAds::Configure(const QString& /*key*/, bool logging)
{
    Journal::Record("ad", {{"network", Second}, {"action", "configure"}, {"logging", logging}});
}

void DesktopSecondAds::Prepare(AdKind kind, const QString& placementId)
{
    Record(Second, "request", kind, placementId);
    Load(kind, placementId);
}

void DesktopSecondAds::Show(AdKind kind, const QString& placementId)
{
    Record(Second, "show", kind, placementId);
    // Removed before the sheet opens, so IsLoaded is false from this call until the reload at the
    // end of Play has been filled.
    loaded_.erase(placementId);
    Play(kind, placementId);
}

void DesktopSecondAds::LoadNative(const QString& zone, const NativeLoaded& loaded, const AdFailure& failed)
{
    Record(Second, "request", AdKind::Native, zone);
    if (SimulatedAdSupply != AdSupply::Silent)
        AnswerNative(loaded, failed);
}

void DesktopSecondAds::RecordNativeClick(const QString& zone)
{
    Record(Second, "click", AdKind::Native, zone);
    Port<LinksPort>()->Open(AdvertiserPage);
}

Task<> DesktopSecondAds::Load(AdKind kind, QString placementId)
{
    co_await NextFrame();
    // Unlike the mediation network, silence is tested after the wait, so a supply changed within
    // that frame already counts.
    if (SimulatedAdSupply == AdSupply::Silent)
        co_return;
    // An empty placement id is answered like an empty supply, with "No fill".
    const bool isFilled = SimulatedAdSupply != AdSupply::NoFill && !placementId.isEmpty();
    // Stored before the listener hears of it, so IsLoaded is already true inside the callback. The
    // placement counts as loaded even when nobody listens.
    if (isFilled)
        loaded_.insert(placementId);

    if (!Listener())
        co_return;
    if (!isFilled)
        Listener()->OnError(placementId, NoFill);
    else if (kind == AdKind::Rewarded)
        Listener()->OnRewardedLoaded(placementId);
    else
        Listener()->OnInterstitialAdLoaded(placementId);
}

// Shows the ad, then loads the next one for the same placement. A show that fails reports OnError
// and afterwards the closing event too, with `isWatched` false for a rewarded ad.
Task<> DesktopSecondAds::Play(AdKind kind, QString placementId)
{
    co_await NextFrame();
    bool isWatched = false;
    if (CanShow())
        isWatched = co_await ShowSheet(kind);
    else if (Listener())
        Listener()->OnError(placementId, ShowFailed);

    // Calls Load and not Prepare, so the reload leaves no "request" in the journal. Load first
    // waits a frame, so the closing event below goes out ahead of its answer.
    Load(kind, placementId);
    // Asked again, as the listener may have changed while the sheet was open.
    if (!Listener())
        co_return;
    if (kind == AdKind::Rewarded)
        Listener()->OnRewardedClosed(placementId, isWatched);
    else
        Listener()->OnInterstitialAdClosed(placementId);
}

// Under FailingShow the ad still arrives, since only NoFill fails the request.
Task<> DesktopSecondAds::AnswerNative(NativeLoaded loaded, AdFailure failed)
{
    co_await NextFrame();
    if (SimulatedAdSupply == AdSupply::NoFill)
        failed(NoFill);
    else
        loaded(SampleNativeAd());
}

} // namespace Platform::Desktop
