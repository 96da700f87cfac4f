// What ServerEvents answers from the installed document.

#include "core/hub/game_center.h"
#include "core/ports/ads_port.h"
#include "core/ports/payments_port.h"
#include "core/server/server_events.h"
#include "core/store/store_gateway.h"
#include "core/time/game_time.h"
#include "core/time/stored_moment.h"
#include "core/utility/saturating.h"
#include "core/utility/versions.h"
#include "platform/device/device.h"

using namespace Game;
using namespace Platform;

namespace {

constexpr auto VideoLimitKey = "GameVideoAdsLimit";
/// A premium player's pause between videos, the longest that is stored.
constexpr std::chrono::seconds LongestPause{10800};

bool IsPremium()
{
    return Port<PaymentsPort>()->IsPremium();
}

} // namespace

const ServerEventBox& ServerEvents::EventAccess() const
{
    // Being static, the defaults can be returned by reference. A reference into `serverLog_` is
    // good only until the next `Install`, so callers should not keep it.
    static const ServerEventBox defaults;
    return serverLog_ ? serverLog_->Active() : defaults;
}

DateTime ServerEvents::GetVideoDateLimit()
{
    const DateTime now = Utility::TimeNow();
    // With nothing stored the limit reads as three seconds ago, so a video is allowed at once.
    // `LongestPause` goes along as the bound, since no pause written here is longer.
    return Utility::OwnMoment(Utility::DateParse(Store::GameStore::ReadValue(VideoLimitKey, (now - 3s).ToString())),
                              now, LongestPause);
}

bool ServerEvents::GetVideoLimitAccessForPremium()
{
    const DateTime now = Utility::TimeNow();
    return now > GetVideoDateLimit();
}

void ServerEvents::SetVideoLimitAccessForPremium()
{
    // A premium player waits 10800 seconds, which is three hours; anyone else waits a random
    // number of seconds drawn with the bounds 10 and 20.
    const std::chrono::seconds pause(IsPremium() ? LongestPause : std::chrono::seconds(Random::Below(10, 20)));
    Store::GameStore::WriteValue(VideoLimitKey, (Utility::TimeNow() + pause).ToString());
}

void ServerEvents::SetVideoAdsLimitTimer()
{
    // Unlike the stored limit above, this lives in a static member: it outlasts an instance but
    // not the process.
    videoAdsLimitTimer_ = FrameClock::RealTime();
}

bool ServerEvents::VideoAdsAccess() const
{
    // The video tests build on each other. This one needs a connection, support in the document
    // and an elapsed pause; `VideoAdsActive` adds an active game date and the ads port's
    // agreement, and `VideoAdsLimit` the daily quota and the timer.
    return InternetAccess() && EventAccess().Ads.VideoSupport && GetVideoLimitAccessForPremium();
}

bool ServerEvents::VideoAdsActive() const
{
    return VideoAdsAccess() && GameCenter::GameDate.Active && Port<AdsPort>()->VideoAccess();
}

bool ServerEvents::VideoAdsLimit() const
{
    // With a `VideoLimitPlay` of 6, a daily count of 5 still passes and 6 does not.
    return VideoAdsActive() && GameCenter::VideoAdsDaily < EventAccess().Ads.VideoLimitPlay &&
           !IsVideoAdsLimitTimer();
}

bool ServerEvents::IsVideoAdsLimitTimer() const
{
    // With a `VideoLimitTimer` of 60, the pause holds at 59 seconds and is over at 60. Before the
    // first video there is no pause.
    return videoAdsLimitTimer_ &&
           FrameClock::RealTime() - *videoAdsLimitTimer_ < Seconds(EventAccess().Ads.VideoLimitTimer);
}

bool ServerEvents::VideoAdsPopup() const
{
    return VideoAdsActive() && GameCenter::VideoAdsPopupDaily < EventAccess().Ads.VideoLimitPopup;
}

int ServerEvents::VideoAdsOepnPopup() const
{
    // Premium adds one to a number taken from the document, so the sum saturates in case that
    // number is already the largest integer.
    return Utility::SaturatingAdd(EventAccess().Ads.VideoLimitOpenPopup, IsPremium() ? 1 : 0);
}

int ServerEvents::VideoLimitFree() const
{
    return IsPremium() ? 1 : EventAccess().Ads.VideoLimitFree;
}

int ServerEvents::VideoAdsFreeTimer() const
{
    return IsPremium() ? 180 : EventAccess().Ads.VideoLimitFreeTimer;
}

bool ServerEvents::VideoLuckyPrizeFree() const
{
    // Unlike `VideoAdsActive`, this does not ask for an active game date.
    return EventAccess().Ads.VideoLuckyPrizeFree && VideoAdsAccess() && Port<AdsPort>()->VideoAccess();
}

int ServerEvents::BannerAdsLevel() const
{
    // The document can raise the starting level but not take it below 5: 10 stays 10, and 3
    // becomes 5.
    return std::max(EventAccess().Ads.BannerStartLevel, 5);
}

bool ServerEvents::BannerAdsAccess() const
{
    return InternetAccess() && EventAccess().Ads.BannerSupport;
}

DateTime ServerEvents::DiscountDate() const
{
    const std::optional<PersianDate> end = PersianDate::FromNumber(EventAccess().Shop.DiscountParse);
    return end ? end->ToDateTime() : DateTime(DeviceClock::Now());
}

bool ServerEvents::IsOutdated() const
{
    // The comparison uses `New.Version` whichever box is active. Without a document the app never
    // counts as outdated.
    return serverLog_ && Utility::IsNeedUpdated(serverLog_->New.Version) == Utility::VersionType::Old;
}

bool ServerEvents::ReadyUpdate() const
{
    // The flag comes from the active box, which for an outdated app is `Old`. Setting it only in
    // `New` therefore has no effect here, and the same holds for `NewLevels` below.
    return EventAccess().Settings.ForceUpdate && IsOutdated();
}

bool ServerEvents::ReadyNewLevels() const
{
    return EventAccess().Settings.NewLevels && IsOutdated();
}

int ServerEvents::GoldenSpinner() const
{
    const int timer = EventAccess().Spinner.GoldenTimer;
    // A zero or negative timer gives 480, while a document that lacks the field gives its initial
    // 360.
    return timer > 0 ? timer : 480;
}
