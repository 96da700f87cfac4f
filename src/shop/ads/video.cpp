/*
 * Plays a rewarded video and deals with whatever can end it. `Play` checks the limit and the
 * network, then repeats `Watch` and a question to the player until a video is watched or the
 * player declines. `Watch` reduces each try, on either network, to one `VideoOutcome`. Answers
 * come from outside through `ConfirmDialog`, which sets the `isConfirm_` that `Dialog` waits for.
 */
#include "shop/ads/video.h"

#include "core/events/game_events.h"
#include "core/time/game_time.h"
#include "core/utility/device_info.h"
#include "platform/device/log.h"
#include "platform/device/random.h"
#include "platform/time/wait.h"
#include "shop/ads/ads_listener.h"
#include "shop/ads/mediation.h"

using namespace Platform;

namespace Game::Ads {
namespace {

constexpr std::array OfflineTexts{
    "برای تماشای ویدئو به اینترنت متصل شوید",
    "برای تماشای ویدئو به اینترنت نیاز است",
    "برای مشاهده ویدئو به اینترنت متصل شوید",
    "خطای اینترنت؛ لطفا اینترنت را متصل کنید",
};

constexpr std::array NoAdTexts{
    "تبلیغی یافت نشد!\nمجددا بررسی می\u200Cکنید؟",
    "تبلیغی پیدا نشد!\nاینترنت خود را بررسی کنید تا وصل باشد",
    "تبلیغی موجود نیست!\nاز وصل بودن اینترنت مطمئن شوید و مجدد تلاش کنید",
    "تبلیغی موجود نیست!\nمجددا تلاش می\u200Cکنید؟",
};

/// The first outcome of one show. The network's callbacks share it, since they may outlive the play.
using Delivery = std::shared_ptr<std::optional<VideoOutcome>>;

// The first outcome stays: `value_or` gives back what is already stored. A `Closed` that arrives
// after `Watched` therefore leaves `Watched` in place.
void Deliver(const Delivery& delivery, VideoOutcome outcome)
{
    *delivery = delivery->value_or(outcome);
}

void Report(const QString& step)
{
    Events::GameEvents::SendEvents("VideoAdsRequest", step);
}

/// A reward may still follow a close that says the video was cut short.
Task<> CloseEarly(Delivery delivery)
{
    Report("NoShowConfirmA");
    // Gives a late reward 30 ms to arrive. `delivery` is a parameter by value, so the coroutine
    // still owns it after this pause.
    co_await Delay(30ms);
    if (*delivery == VideoOutcome::Watched)
        co_return;
    Report("NoShowConfirmB");
    Deliver(delivery, VideoOutcome::Closed);
}

// Each callback holds its own copy of the shared pointer, which keeps the outcome alive for as
// long as the network holds the callbacks.
MediationAdsPort::RewardedEvents EventsFor(const Delivery& delivery)
{
    const auto rewarded = [delivery] {
        Report("ShowConfirm");
        Deliver(delivery, VideoOutcome::Watched);
    };
    // Only a close short of completion counts as an outcome; a completed one leaves that to the
    // reward callback.
    const auto closed = [delivery](MediationAdsPort::Completion state) {
        if (state != MediationAdsPort::Completion::Completed)
            CloseEarly(delivery);
    };
    return {rewarded, closed, [delivery](const QString&) { Deliver(delivery, VideoOutcome::Failed); }};
}

} // namespace

Video::Video()
{
    // Comes before `DeleteLimit`, which builds its keys from the `Id` set here.
    VideoAdLimit.SetAuto();
    if (Utility::IsANewDay("VideoAdsNewDays", 1))
        VideoAdLimit.DeleteLimit();
}

Task<bool> Video::Play()
{
    // The limit and the network are checked once, ahead of the loop. A second try in the same play
    // does not go through them again.
    if (!VideoAdLimit.Status()) {
        Tell("لطفا چندین دقیقه دیگر مجدد تلاش کنید");
        co_return false;
    }
    if (!Utility::NetworkAccess()) {
        Tell(Random::Pick(OfflineTexts));
        co_return false;
    }

    while (true) {
        SetBusy(true);
        const VideoOutcome outcome = co_await Watch();
        SetBusy(false);
        if (outcome == VideoOutcome::Watched) {
            // Only a watched video counts towards the limit; failed and closed tries cost the
            // player nothing.
            VideoAdLimit.SetLimit();
            co_return true;
        }
        // A failed try asks whether to look for an ad again, a closed one whether to play again. A
        // no to either ends the play without a reward.
        if (!co_await (outcome == VideoOutcome::Failed ? Failed() : Try()))
            co_return false;
        if (outcome == VideoOutcome::Closed) {
            co_await Delay(100ms);
            SetBusy(true);
            co_await Delay(100ms);
        }
    }
}

Task<VideoOutcome> Video::Watch()
{
    // An exception becomes `Failed`, so that `Play` still reaches `SetBusy(false)` and can offer
    // another try.
    try {
        co_return co_await (SecondNetwork ? SecondNetwork->VideoPlay() : WatchMediation());
    } catch (const std::exception& error) {
        Report("ShowTotalError");
        Log::Error(error.what());
    }
    co_return VideoOutcome::Failed;
}

Task<VideoOutcome> Video::WatchMediation()
{
    // Each try has an answer of its own, so a late one cannot pass for the next try's.
    const auto hasAd = std::make_shared<std::optional<bool>>();
    // Not awaited, because the wait below must be able to give up after `REQUEST_TRY_TIME`, 50 s.
    // The request shares ownership of `hasAd` and can still write to it after that.
    Request(hasAd);
    co_await WaitUntil([hasAd] { return hasAd->has_value(); }, REQUEST_TRY_TIME);
    // No answer in time and an answer of "no ad" are treated alike.
    if (!hasAd->value_or(false))
        co_return VideoOutcome::Failed;

    const auto delivery = std::make_shared<Delivery::element_type>();
    Report("ShowRequest");
    co_await Mediation::VideoRewarding.Show(EventsFor(delivery));
    // The outcome is what a callback stores, not the return of `Show`.
    co_await WaitUntil([delivery] { return delivery->has_value(); });
    co_return delivery->value_or(VideoOutcome::Failed);
}

Task<> Video::Request(std::shared_ptr<std::optional<bool>> hasAd)
{
    // `VideoRewarding` is shared, while the zone belongs to this play, so it is set ahead of each
    // request.
    Mediation::VideoRewarding.SetZone(ZoneId);
    Report("Request");
    try {
        *hasAd = co_await Mediation::VideoRewarding.Request();
        if (*hasAd == false)
            Report("ErrorRequest");
    } catch (const std::exception& error) {
        Log::Error(QString("Request: ") + error.what());
        Report("RequestTotalError");
    }
}

Task<bool> Video::Failed()
{
    return Dialog(Random::Pick(NoAdTexts), "بررسی دوباره");
}

Task<bool> Video::Try()
{
    co_await Delay(100ms);
    co_return co_await Dialog("برای دریافت جایزه باید تبلیغ تا آخر تماشا شود", "پخش دوباره");
}

Task<bool> Video::Dialog(QString text, QString button)
{
    // With nobody to ask, the answer is no, which ends the loop in `Play`.
    if (!Prompts.Dialog)
        co_return false;
    // Cleared before the question is shown: an old answer cannot settle it, and one given at once
    // is not lost.
    isConfirm_.reset();
    Prompts.Dialog("خطای ویدئو", text, button);
    co_await WaitUntil([this] { return isConfirm_.has_value(); });
    // An answer of 1 means another try; 0 and -1 both decline.
    co_return isConfirm_ > 0;
}

void Video::SetBusy(bool isBusy) const
{
    if (Prompts.Wait)
        Prompts.Wait(isBusy);
}

void Video::Tell(const QString& text) const
{
    if (Prompts.Print)
        Prompts.Print(text);
}

} // namespace Game::Ads
