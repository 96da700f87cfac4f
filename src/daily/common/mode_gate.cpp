/*
 * Decides whether a daily mode may open, and tells both the player and the analytics why when it
 * may not. `PassGate` runs the steps in order: the connection, the fetched configuration, and then
 * the tips, which don't hold up the opening.
 */
#include "daily/common/mode_gate.h"

#include "core/hub/game_center.h"
#include "core/server/server_events.h"
#include "daily/common/version_number.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/widgets/markup.h"
#include "shop/market/store_links.h"
#include "ui/shell/message_manager.h"

namespace NewGame::DailyGame {
namespace {

using Platform::Markup::Escape;

// Stands for a key that was never saved, so the first message is shown whatever its usual number,
// 0 included.
constexpr int NoTips = -10;
constexpr auto ServerTrouble = "از سمت سرور مشکلی پیش آمده. لطفا چند دقیقه دیگر وارد شوید";

void ReportUnreachable(const ModeGate& gate, const QString& errorLog)
{
    MessageManager::Dialog(
        {.Farsi = true, .Title = gate.Title, .LightText = ServerTrouble, .Verify = "خروج", .Scale = 850});
    ServerEvents::SendEvents(gate.Category,
                             errorLog.isEmpty() ? "SERVER_CONNECT_ERROR" : "SERVER_CONNECT_ERROR_" + errorLog);
}

void ReportClosed(const ModeGate& gate, const QString& error)
{
    MessageManager::Dialog({.Farsi = true,
                            .Title = gate.ClosedTitle,
                            .LightText = error.isEmpty() ? ServerTrouble : Escape(error),
                            .Verify = "خروج"});
    ServerEvents::SendEvents(gate.Category, "SERVER_ERROR_" + error);
}

// Takes copies because `Admit` returns without awaiting it, and references could dangle while the
// dialog is open.
Task<> AskToUpdate(ModeGate gate, QString text)
{
    ServerEvents::SendEvents(gate.Category, "GAME_UPDATE");
    if (co_await MessageManager::Confirm(
            {.Farsi = true, .Title = gate.Title, .LightText = Escape(text), .Verify = "به\u200Cروز کنید"}))
        Game::GameApp::App::Open(Game::GameApp::RateType::App);
}

} // namespace

bool RequireInternet(const ModeGate& gate)
{
    if (ServerEvents::InternetAccess())
        return true;
    MessageManager::Dialog(
        {.Title = "نبود اینترنت", .LightText = gate.OfflineText, .Verify = "قبول", .Scale = 800});
    return false;
}

// The order matters: a missing configuration must be caught before it is read, and a closed mode
// gives its own reason before any talk of updating.
bool Admit(const ModeGate& gate, const ModeConfiguration* configuration, const QString& errorLog)
{
    if (!configuration) {
        ReportUnreachable(gate, errorLog);
        return false;
    }
    if (!configuration->Active) {
        ReportClosed(gate, configuration->Error);
        return false;
    }

    const QString& appVersion = Platform::Device().AppVersion;
    Platform::Log::Info("ServerVersion = " + configuration->ActiveVersion + "\nAppVersion = " + appVersion);
    const std::optional needed = VersionNumber::Parse(configuration->ActiveVersion);
    const std::optional own = VersionNumber::Parse(appVersion);
    // A version that can't be read on either side refuses entry as server trouble, since there is
    // nothing to compare.
    if (!needed || !own) {
        ReportUnreachable(gate, {});
        return false;
    }
    // Compared as numbers, not text: app 1.9 is older than a needed 1.10 and is asked to update.
    if (*own < *needed) {
        AskToUpdate(gate, configuration->ForceUpdate);
        return false;
    }
    return true;
}

Task<> ShowTips(ModeGate gate, int tips, QString text)
{
    co_await Delay(gate.TipsDelay);
    // Any difference counts, so a lower number than the stored one shows the message too.
    if (tips == GameCenter::Store::LoadGame(gate.TipsKey, NoTips))
        co_return;
    GameCenter::Store::SaveGame(gate.TipsKey, tips);
    MessageManager::Dialog(
        {.Farsi = true, .Title = gate.Title, .LightText = Escape(text), .Verify = "بستن", .Scale = 1000});
    ServerEvents::SendEvents(gate.Category, "SERVER_TIPS");
}

} // namespace NewGame::DailyGame
