/*
 * Sends level and game shares through one `shareApp_`, whose text and link are refreshed before
 * each send. `OnCreated` must run first, as it sets the logo, name and offline link. The share
 * coroutines then update the text, wait for the share sheet and report the outcome.
 */
#include "meta/share/game_share.h"

#include "core/hub/game_center.h"
#include "core/server/server_events.h"
#include "platform/data/settings.h"
#include "platform/device/log.h"

using namespace Platform;
using Game::Share::Target;

namespace {

void Report(const QString& prefix, Target target, bool shared)
{
    // The names follow the order of `Target`, which indexes them: `Telegram` is 1, so a failed
    // level share is reported as "LEVEL_TELEGRAM_ERROR".
    constexpr std::array TargetNames{"WHATSAPP", "TELEGRAM", "INSTAGRAM", "ALLAPP", "SMS", "EMAIL"};
    ServerEvents::SendEvents(GA_EventType::Share,
                             prefix + TargetNames.at(static_cast<size_t>(target)) + (shared ? "" : "_ERROR"));
}

} // namespace

void GameShare::OnCreated()
{
    Core = this;
    shareApp_.FileName = Logo;
    shareApp_.GameName = "بازی ولمورینتا";
    shareApp_.OfflineURL = Settings::Text("OfflineShareLink");
    shareApp_.Setup();
}

void GameShare::OnStart()
{
    UpdateShare({});
}

Task<> GameShare::ShareLevel(Target target, QString detail)
{
    UpdateShare(detail);
    const bool shared = co_await shareApp_.Screen(target);
    Log::Info(QString("Ready screen capture = ") + (shared ? "True" : "False"));
    if (shared)
        ++GameCenter::ShareFriends;
    Report("LEVEL_", target, shared);
}

Task<> GameShare::ShareGame(Target target, QString logo, QString detail)
{
    // Chosen anew at each call, so that a logo named for one share does not carry over to the
    // next.
    shareApp_.FileName = logo.isEmpty() ? Logo : logo;
    Log::Info("FileName: " + shareApp_.FileName);
    UpdateShare(detail);
    const bool shared = co_await shareApp_.Logo(target);
    Log::Info(QString("Ready logo = ") + (shared ? "True" : "False"));
    Report("GAME_", target, shared);
}

void GameShare::UpdateShare(const QString& detail)
{
    // An absent server or an empty server text leaves the previous text and link in place.
    if (GameCenter::Server && !GameCenter::Server->ShareTEXT().isEmpty()) {
        text_ = GameCenter::Server->ShareTEXT();
        url_ = GameCenter::Server->ShareURL();
    }
    // The detail may be a challenge's code, so it goes out even when the server has no text for it.
    const bool needsDefault = text_.isEmpty() && !detail.isEmpty();
    shareApp_.Update(detail + (needsDefault ? Game::Share::GameShare::DefaultText : text_), url_);
}
