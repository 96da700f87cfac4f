/*
 * Shows one picture that advertises another game when the scene starts. Init passes a row of
 * gates: the waiting period kept in Prefs, the banner list held for the whole run, the count of
 * starts, and a download that must be quick. Only then does it store the link for Open and hand
 * over to Reveal, which waits for a quiet screen. Failing at a gate ends the task with nothing
 * shown.
 */
#include "shop/ads/game_banner.h"

#include "core/time/game_time.h"
#include "core/utility/language.h"
#include "meta/menu/menu_manager.h"
#include "meta/menu/panel_waits.h"
#include "platform/data/prefs.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/device/random.h"
#include "platform/time/tween.h"
#include "platform/widgets/markup.h"
#include "shop/market/store_links.h"
#include "ui/panels/panel_fades.h"

using namespace Platform;

namespace Game::Ads {
namespace {

constexpr auto TimerKey = "GameBannerTimer";
constexpr auto ReplayKey = "BannerReplay";
constexpr auto WaitAbroad = 24h;
/// A picture that takes longer would come up in the middle of something else.
constexpr auto LongestDownload = 6s;

/// Fetched once a run.
std::optional<GamesBanner> korvoGamesBanner;

ContentBanner* EntryOfThisApp(GamesBanner& list)
{
    const auto entry = std::ranges::find_if(list.Content, [](const ContentBanner& content) {
        return content.Enabled && content.Package == Device().PackageId;
    });
    return list.Enabled && entry != list.Content.end() ? &*entry : nullptr;
}

/// Counts this start, and tells whether it is one that shows the banner.
bool CountStart(int replay)
{
    // The default makes the very first start a showing one. With a replay of 3 it counts 4, shows
    // and stores 0; the next two starts count 1 and 2 without a banner, and the one after counts 3
    // and shows again. The wider type keeps the increment from overflowing.
    const qint64 count = qint64{Prefs::GetInt(ReplayKey, replay)} + 1;
    Log::Info(QString("Replay: %1/%2").arg(count).arg(replay));
    Prefs::Set(ReplayKey, count < replay ? static_cast<int>(count) : 0);
    return count >= replay;
}

std::optional<UrlBanner> PickGame(GamesBanner& list)
{
    ContentBanner* entry = EntryOfThisApp(list);
    if (!entry || !CountStart(entry->Replay))
        return std::nullopt;
    // The entry lies inside the cached list, so a game found installed stays out for the rest of
    // the run.
    std::erase_if(entry->Banner, [](const UrlBanner& game) { return GameApp::App::IsAppInstalled(game.Install); });
    return entry->Banner.empty() ? std::nullopt : std::optional(Random::Pick(entry->Banner));
}

bool IsNoWindowOpen()
{
    return IsScreenFree() && !MenuManager::IsBusy();
}

} // namespace

bool GameBanner::GetActive() const
{
    const DateTime now(DeviceClock::Now());
    // Only a missing time is written, so the wait runs from the first call. With the default of
    // 3600, a first start at 12:00 opens the gate after 13:00.
    if (Prefs::GetString(TimerKey).isEmpty())
        Prefs::Set(TimerKey, (now + (Utility::PersianSupport() ? SecondsToActive() * 1s : WaitAbroad)).ToString());
    return now > Utility::DateParse(Prefs::GetString(TimerKey));
}

Task<> GameBanner::Init()
{
    if (!GetActive())
        co_return;
    if (!korvoGamesBanner)
        korvoGamesBanner = co_await ServerBanner::GetContent();
    if (!korvoGamesBanner) {
        Log::Info("My Games callback null");
        co_return;
    }

    const std::optional<UrlBanner> game = PickGame(*korvoGamesBanner);
    if (!game || game->Sprite.empty() || korvoGamesBanner->Button.empty())
        co_return;
    const Seconds picked = FrameClock::RealTime();
    const Sprite picture = co_await ServerBanner::GetTexture(Random::Pick(game->Sprite));
    if (FrameClock::RealTime() - picked > LongestDownload)
        co_return;
    if (picture.isEmpty()) {
        Log::Info("Download nothing!");
        co_return;
    }

    url_ = game->Url;
    co_await Reveal(picture, game->Button ? Random::Pick(korvoGamesBanner->Button) : QString());
}

Task<> GameBanner::Reveal(Sprite picture, QString buttonText)
{
    // A whole second of calm, so that it does not slip in between two of the menu's popups.
    do {
        co_await WaitUntil(IsNoWindowOpen);
        // Ends early when a window opens, and the loop starts over: a popup after 0.4 s means
        // another full second.
        co_await WaitUntil(std::not_fn(IsNoWindowOpen), 1s);
    } while (!IsNoWindowOpen());
    Log::Info(QString("Continue IsPauseAds = ") + (IsPauseAds ? "True" : "False"));

    PanelFades::Open(Panel());
    co_await Delay(150ms);
    SetBanner(picture);
    co_await Delay(500ms);
    SetButtonText(Markup::Escape(buttonText));
    co_await Delay(1s);
    SetCanClose(true);
}

void GameBanner::Open() const
{
    Log::Info("Open URL: " + url_);
    GameApp::GameTracker::Go(url_, true);
}

Task<> GameBanner::Close()
{
    co_await FadeTo(Panel(), 0, {100ms, CurveOf(Ease::Linear)});
    // Hidden first, or restoring the opacity would flash the panel up again.
    Panel()->setVisible(false);
    Panel()->setOpacity(1);
}

} // namespace Game::Ads
