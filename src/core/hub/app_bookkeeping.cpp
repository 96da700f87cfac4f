/*
 * Records registration and visit times in the save store and turns the time since them into hours
 * or a short text. The writers and readers of a stamp share its key, and the readers answer only
 * while GameDate.Active is set. Rewarded videos are counted after the awaited ad reports success.
 * The shared menu and a timed screen effect are handled here too.
 */
#include "core/hub/app_bookkeeping.h"

#include "core/ports/ads_port.h"
#include "core/ports/board_port.h"
#include "core/server/server_events.h"
#include "core/time/game_time.h"
#include "platform/device/log.h"
#include "platform/scene/display.h"
#include "platform/scene/items.h"
#include "platform/widgets/animator.h"

namespace WordGame::GameCenter::App {
namespace {

using Game::Utility::TryTimeNow;

constexpr auto RegisterDateKey = "RegisterDate";
constexpr auto GameVisitKey = "GameVisitTime";
constexpr auto MenuVisitKey = "VisitTime";

void StampVisit(const QString& key)
{
    if (GameDate.Active)
        Store::SaveGame(key, TryTimeNow().ToString());
}

TimeSpan TimeSince(const QString& key)
{
    const DateTime now = TryTimeNow();
    // A missing or unreadable stamp falls back to the same now, so the elapsed time is zero rather
    // than an error.
    return now - DateTime::TryParse(Store::LoadGame(key, "")).value_or(now);
}

std::optional<QString> TextOfTimeSince(const QString& key)
{
    if (!GameDate.Active)
        return std::nullopt;
    const TimeSpan elapsed = TimeSince(key);
    if (elapsed / 24h != 0)
        return QString("%1 Days").arg(elapsed / 24h);
    // Minutes run up to 121, so 121 minutes read "121 Minutes" and 122 read "2 Hours"; 50 hours
    // have already left above as "2 Days".
    if (elapsed < 122min)
        return QString("%1 Minutes").arg(elapsed / 1min);
    return QString("%1 Hours").arg(elapsed / 1h);
}

void CountVideo(const QString& status, VideoPopup type, bool allowDaily)
{
    ServerEvents::SetVideoLimitAccessForPremium();
    ServerEvents::SendEvents(GA_EventType::VideoAds, status, Port<BoardPort>()->QuestionId());
    ++VideoAds;
    // Governs only the overall daily count and its timer; the hint and popup counters below rise
    // either way.
    if (allowDaily) {
        ++VideoAdsDaily;
        ServerEvents::SetVideoAdsLimitTimer();
    }
    if (type == VideoPopup::Hint)
        ++VideoAdsHintDaily;
    else if (type == VideoPopup::Popup)
        ++VideoAdsPopupDaily;
}

} // namespace

Task<bool> VideoPlay(QString status, VideoPopup type, bool allowDaily)
{
    if (!Port<AdsPort>()->Exists()) {
        Platform::Log::Error("There is no ads manager to play a rewarded video");
        co_return false;
    }
    const bool isWatched = co_await Port<AdsPort>()->VideoAdReward();
    // Counting comes before the return, so a caller that gets true finds the counters already
    // raised.
    if (isWatched)
        CountVideo(status, type, allowDaily);
    co_return isWatched;
}

void RegisterGame()
{
    // The first run stores the date; a later run finds it and sets CanUpdateBonus instead. The
    // date is not overwritten, because GetGameDay measures from it.
    if (Store::LoadGame(RegisterDateKey, "").isEmpty())
        Store::SaveGame(RegisterDateKey, TryTimeNow().ToString());
    else
        CanUpdateBonus = true;
    // Only fills a missing stamp. Overwriting it here would reset the time that
    // GetLastGameVisitTime reports.
    if (Store::LoadGame(GameVisitKey, "").isEmpty())
        SaveGameVisitTime();
}

void SaveGameVisitTime()
{
    StampVisit(GameVisitKey);
}

void SetVisitHours()
{
    StampVisit(MenuVisitKey);
}

std::optional<QString> GetLastGameVisitTime()
{
    return TextOfTimeSince(GameVisitKey);
}

std::optional<QString> GetGameDay()
{
    return TextOfTimeSince(RegisterDateKey);
}

int GetVisitHours()
{
    // Whole hours, with the rest cut off: 119 minutes give 1.
    return GameDate.Active ? static_cast<int>(TimeSince(MenuVisitKey) / 1h) : 0;
}

int GetReleaseDays()
{
    const DateTime release(2021, 11, 20);
    return GameDate.Active ? static_cast<int>((TryTimeNow() - release) / 24h) : 0;
}

void MenuSetup(QQmlComponent* source)
{
    if (!PublicMenu)
        PublicMenu = Instantiate(source, Platform::Display::Instance()->Canvas(), {{"visible", true}});
}

} // namespace WordGame::GameCenter::App

Task<> WordGame::GameCenter::Effect::ScreenEffect(QQuickItem* screen, Animator* animator, QString effectName)
{
    // The animator may be destroyed during the wait; QPointer then becomes null and Stop is
    // skipped.
    const QPointer<Animator> playing = animator;
    screen->setVisible(true);
    animator->Play(effectName);
    co_await Delay(500ms);
    if (playing)
        playing->Stop();
    screen->setVisible(false);
}
