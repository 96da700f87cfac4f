/*
 * Shows the video button once soon after the start and may remind the player later. The end of the
 * wait is kept in the save, so it outlasts the session, while the reminder's due time lives only
 * in the running coroutine. Both need a video to be available as well as the time to have passed.
 */
#include "play/hints/free_hint.h"

#include "core/hub/game_center.h"
#include "core/ports/payments_port.h"
#include "core/server/server_events.h"
#include "core/time/game_time.h"
#include "core/time/stored_moment.h"
#include "platform/device/log.h"
#include "play/tutorials/game_tutorials.h"

using namespace Game::Utility;
using namespace Platform;
using std::chrono::minutes;

namespace {

constexpr auto WaitKey = "VideoFreeHintLevel";
/// A premium player's wait, the longest that is stored.
constexpr std::chrono::minutes LongestWait{70};
/// The fewest minutes before an ordinary player is reminded.
constexpr int FREE_LIMIT = 60;

bool VideoAd()
{
    return GameCenter::Server && GameCenter::Server->VideoAdsLimit();
}

bool IsPremium()
{
    return Port<PaymentsPort>()->IsPremium();
}

} // namespace

void FreeHint::SetFreeHint()
{
    // What is stored is the moment the wait ends, not the moment it began.
    const QString until = (TryTimeNow() + (IsPremium() ? LongestWait : minutes(30))).ToString();
    GameCenter::Store::SaveGame(WaitKey, until);
    Log::Info("VideoFreeHintLevel: " + until);
}

bool FreeHint::IsFreeHintFound()
{
    const DateTime now = TryTimeNow();
    // With nothing stored, the wait counts as having ended 5 s ago, so a new player has none.
    const QString until = GameCenter::Store::LoadGame(WaitKey, (now - 5s).ToString());
    // The stored moment is read back against `LongestWait`, so a longer wait in `SetFreeHint`
    // needs that constant raised too.
    return VideoAd() && CompareDate(now, Game::Utility::OwnMoment(DateParse(until), now, LongestWait));
}

void FreeHint::FastShow()
{
    SetIsShow(true);
    emit shown();
    ServerEvents::SendEvents(GA_EventType::Ads, "FREE_HINT_SHOW");
}

Task<> FreeHint::ShowWhenDue()
{
    co_await GameDelay(1.05s);
    // The lock is read only once. A button that is unlocked later gets neither the first show nor
    // a reminder from this run.
    if (Hint()->Locked())
        co_return;
    co_await WaitUntil([] { return !GameTutorials::IsAnyOpen(); });
    co_await GameDelay(5s);
    if (!GameCenter::GameDate.Active) {
        co_await WaitUntil([] { return GameCenter::GameDate.Active; });
        co_await GameDelay(3s);
    }

    if (!GameTutorials::IsVideoTipShowing() && VideoAd())
        FastShow();
    // Does not depend on the show above: a reminder may follow even if the button is already
    // visible.
    if (IsFreeHintFound())
        co_await Remind();
}

Task<> FreeHint::Remind()
{
    const minutes wait(IsPremium() ? Random::Below(5, 10) : Random::Below(FREE_LIMIT, FREE_LIMIT + 30));
    const DateTime due = TryTimeNow() + wait;
    Log::Info("FreeHintLevelDate: " + due.ToString());
    // Polls every 10 s, so the reminder can come that much after `due`, or later still while no
    // video is available.
    while (!CompareDate(TryTimeNow(), due) || !VideoAd())
        co_await GameDelay(10s);
    FastShow();
}
