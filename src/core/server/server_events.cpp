/*
 * Loads the remote configuration, retries until an online one is installed, shows the server's
 * message and names the files on the content servers. `OnStart` begins a first `Setup` and the
 * endless `InternetChecking` loop, neither of which holds up the scene. A load ends in `Install`,
 * which replaces `serverLog_`; once that holds an online document, later loads leave it alone. The
 * message's replay count and the id last shown are kept in the store under two keys.
 */
#include "core/server/server_events.h"

#include "core/hub/app_bookkeeping.h"
#include "core/hub/market_type.h"
#include "core/ports/ads_port.h"
#include "core/ports/dialog_port.h"
#include "core/ports/menu_port.h"
#include "core/server/configuration_loader.h"
#include "core/time/game_time.h"
#include "core/utility/device_info.h"
#include "core/utility/language.h"
#include "core/utility/saturating.h"
#include "platform/data/resources.h"
#include "platform/data/settings.h"
#include "platform/device/log.h"
#include "platform/services/links.h"
#include "platform/widgets/markup.h"

using namespace Game;
using namespace Platform;

namespace {

constexpr auto ReplayKey = "ServerDialogReplay";
constexpr auto ShownMessageKey = "DialogServer";

void AskAboutVideo(const QString& title, const QString& text, const QString& verify)
{
    Port<DialogPort>()->Dialog(
        {.Scale = 900, .Title = title, .LightText = text, .Verify = verify, .OnAnswer = [](bool verified) {
             Port<AdsPort>()->VideoDialog(verified ? 1 : 0);
         }});
}

/// Every `replay` checks, forgets that the message was shown.
void CountMessageCheck(int replay)
{
    // With a `replay` of 3, the third check removes the shown mark and saves a count of 0, so the
    // same message may appear again. A `replay` of 1 or less does this on every check. The
    // saturating sum keeps a huge stored count from overflowing.
    const int checks = Utility::SaturatingAdd(GameCenter::Store::LoadGame(ReplayKey, 0), 1);
    Log::Info(QString("ServerDialogReplay = %1 of %2").arg(checks).arg(replay));
    if (checks >= replay)
        GameCenter::Store::DeleteKey(ShownMessageKey);
    GameCenter::Store::SaveGame(ReplayKey, checks >= replay ? 0 : checks);
}

bool WasShown(const ServerMessageBox& message)
{
    // A message with a new `DateId` counts as unshown without waiting for the replay count. The
    // key's existence is tested separately, because a missing key loads as an empty string and
    // would match a message with an empty id.
    return GameCenter::Store::ExistStore(ShownMessageKey) &&
           GameCenter::Store::LoadGame(ShownMessageKey, QString()) == message.DateId;
}

void ShowMessage(const ServerMessageBox& message)
{
    // The link is captured by value, since the answer can come after this function has returned
    // and the document behind `message` has been replaced.
    const auto openLink = [url = message.Event](bool verified) {
        Log::Info("Server Message Callback");
        if (verified && !url.isEmpty())
            Port<LinksPort>()->Open(url);
    };
    Port<DialogPort>()->Dialog({.Farsi = true,
                                .Scale = message.Scale,
                                .Title = Markup::Escape(message.Title),
                                .LightText = Markup::Escape(message.LightText),
                                .DarkText = Markup::Escape(message.DarkText),
                                .Verify = Markup::Escape(message.Button1),
                                .Cancel = Markup::Escape(message.Button2),
                                .OnAnswer = openLink});
}

} // namespace

void ServerEvents::OnCreated()
{
    GameCenter::Server = this;
    // The market type must be set before `OnStart` calls `Setup`, because `GetName` chooses the
    // document by it.
    GameApp::App::SetType(GameApp::BuildMarket::FromSettings().Type);
    MenuState::RunStartup = true;
    MenuState::PageType = MenuType::Menu;
    Utility::ServerTimeUsing = true;
}

void ServerEvents::OnStart()
{
    GameCenter::App::RegisterGame();
    // Neither this nor the next call is awaited, so the ads are initialised without waiting for a
    // document.
    Setup();
    InternetChecking();
    Port<AdsPort>()->VideoInit({.Wait = IsLoad,
                                .Print = [](const QString& text) { Port<DialogPort>()->Print(text, 2.5s); },
                                .Dialog = AskAboutVideo});
}

Task<> ServerEvents::Setup()
{
    co_await WaitUntil(Utility::PersianSupport);
    if (HasOnlineDocument())
        co_return;
    std::optional<ServerCALL> document =
        co_await Server::GetEvent(Resources::Text("GOOGLE_JSON").value_or(QString()));
    // Loads overlap, and a quicker one may have been luckier.
    if (!HasOnlineDocument())
        Install(std::move(document));
}

void ServerEvents::Install(std::optional<ServerCALL> document)
{
    // A load that brought nothing also replaces what was installed, and `EventAccess` then answers
    // with its defaults.
    serverLog_ = std::move(document);
    if (!serverLog_) {
        Log::Error("[Server Failed]");
        return;
    }
    Log::Info("[Server Loaded]");
    // A new document ends any running pause after a rewarded video.
    videoAdsLimitTimer_.reset();
    Port<AdsPort>()->SetAdsManager(EventAccess().Ads.AdsSupport);
    if (HasOnlineDocument())
        Port<MenuPort>()->RestartContentInUpdate();
}

void ServerEvents::FastSetup()
{
    // The connection is tested first, so the request stays pending while offline. `exchange`
    // lowers the flag as it reads it, so one request starts one load.
    if (InternetAccess() && std::exchange(InstallFastSetup, false))
        Setup();
}

Task<> ServerEvents::InternetChecking()
{
    co_await Delay(3s);
    // Even the offline copy settles it here: only a loss of the connection makes the loop try again.
    bool isSettled = serverLog_.has_value();
    for (;;) {
        // Every pass ends with the 2 second wait at the bottom: an offline game looks again after
        // 2 seconds, a settled one after 6 + 2 = 8.
        if (!InternetAccess()) {
            isSettled = false;
        } else if (isSettled) {
            co_await Delay(6s);
        } else {
            co_await Delay(2s);
            // Without Persian the first load still waits, and more would only pile up behind it.
            if (Utility::PersianSupport())
                Setup();
            // The load is not awaited but given ten seconds before it is judged. While the
            // connection holds, tries follow each other after 10 + 2 + 2 = 14 seconds with no
            // document, and after 21 with the offline copy installed.
            co_await Delay(10s);
            isSettled = HasOnlineDocument();
            if (serverLog_ && serverLog_->Offline)
                co_await Delay(7s);
        }
        co_await Delay(2s);
    }
}

void ServerEvents::Dialog()
{
    if (!InternetAccess() || !EventAccess().Enabled)
        return;
    const ServerMessageBox& message = EventAccess().Dialog;
    // This must precede `WasShown`, whose mark it may remove. It also counts checks at which the
    // message turns out not to be due.
    CountMessageCheck(message.Replay);

    // An end that does not parse suppresses the message, and the end moment itself already counts
    // as over.
    const std::optional<DateTime> end = DateTime::TryParse(message.DateEnded);
    if (!end || Utility::TimeNow() >= *end || WasShown(message))
        return;
    ShowMessage(message);
    // The mark is written once the dialog has been requested, whatever the player answers.
    GameCenter::Store::SaveGame(ShownMessageKey, message.DateId);
}

bool ServerEvents::NoAllInternet()
{
    if (InternetAccess())
        return false;
    Port<DialogPort>()->Dialog(
        {.Scale = 850, .Title = "خطای اینترنت!", .LightText = "لطفا به اینترنت متصل شوید", .Verify = "قبول"});
    return true;
}

void ServerEvents::IsLoad(bool on)
{
    Port<DialogPort>()->SetBusy(on);
}

bool ServerEvents::InternetAccess()
{
    return Utility::NetworkAccess();
}

void ServerEvents::SendEvents(GA_EventType type, const QString& eventName, int /*rows*/)
{
    namespace GameEvents = Events::GameEvents;
    // The level is updated even when an empty name means that nothing is sent.
    GameEvents::Level = GameCenter::Level;
    if (eventName.isEmpty())
        return;
    const MenuPage page = GameCenter::LevelPage;
    GameEvents::InLevel =
        page == MenuPage::Level || page == MenuPage::DailyGame_Level || page == MenuPage::DailyPassword_Level;
    GameEvents::SendEvents(GameEvents::NameOf(type), eventName);
}

QString ServerEvents::GameEmail()
{
    return Settings::Text("SupportAddress");
}

QString ServerEvents::Hash()
{
    return Settings::Text("PaymentHash");
}

QStringList ServerEvents::GetUrl(const QString& name)
{
    const QString path = "/server/" + GameName() + '/' + name;
    // The list is never empty, which `FetchOnlineDocument` relies on when it logs `front()`.
    return {Settings::HttpUrl("MirrorA", path), Settings::HttpUrl("MirrorB", path)};
}

QString ServerEvents::GetName()
{
    using enum GameApp::MarketType;
    switch (GameApp::App::Type()) {
    case Bazaar: return "bazaar_message.json";
    case GooglePlay: return "google_message.json";
    case Myket: return "myket_message.json";
    // The iPhone document also depends on the iOS market, so this case leaves the switch to be
    // settled below.
    case iPhone: break;
    }
    const bool isPersianStore = GameApp::BuildMarket::FromSettings().IOSType != GameApp::IOSMarket::None;
    return isPersianStore ? "iphone_fa_message.json" : "iphone_message.json";
}
