/*
 * Gets the configuration document, online first and otherwise from the shipped text.
 * `FetchOnlineDocument` downloads it, `ReadOnlineDocument` checks it and picks the box for the
 * running version, and a second download may fill in the dialog's text. Without a usable online
 * document, `ReadOfflineDocument` builds a quiet one marked `Offline`.
 */
#include "core/server/configuration_loader.h"

#include "core/server/server_events.h"
#include "core/url/game_url.h"
#include "core/utility/versions.h"
#include "platform/device/device.h"
#include "platform/device/log.h"

using namespace Platform;

namespace Game::Server {
namespace {

Task<std::optional<ServerCALL>> FetchOnlineDocument()
{
    const QString name = ServerEvents::GetName();
    Log::Info(name + ' ' + ServerEvents::GetUrl(name).front());
    std::optional<ServerCALL> document =
        ReadOnlineDocument(co_await URL::GameURL(10).GetContents(ServerEvents::GetUrl(name)));
    if (!document || document->Active().Dialog.File.isEmpty())
        co_return document;

    // A `File` of `intro` is fetched as `intro.txt`, and its contents replace the name in both
    // boxes. If this request fails or brings an empty text, the name stays and the document is
    // still used.
    const URL::GameURL request(4);
    const QString message =
        co_await request.GetContents(ServerEvents::GetUrl(document->Active().Dialog.File + ".txt"));
    if (request.Succeeded() && !message.isEmpty())
        document->Old.Dialog.File = document->New.Dialog.File = message;
    co_return document;
}

} // namespace

std::optional<ServerCALL> ReadOnlineDocument(const QString& text)
{
    // Any JSON object reads as a document of defaults; only the version tells a real one from an error body.
    std::optional<ServerCALL> document = FromJson<ServerCALL>(text);
    if (!document || !document->New.Version.contains('.')) {
        Log::Error("The server sent no configuration");
        return std::nullopt;
    }
    // Only the verdict `Old` selects the `Old` box; any other selects `New`.
    document->IsNew = Utility::IsNeedUpdated(document->New.Version) != Utility::VersionType::Old;
    return document;
}

std::optional<ServerCALL> ReadOfflineDocument(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    ServerCALL document = FromJson<ServerCALL>(text).value_or(ServerCALL());
    for (ServerEventBox* box : {&document.Old, &document.New}) {
        box->Enabled = false;
        // Both boxes take the running version, because `ServerEvents::IsOutdated` later compares
        // the app with `New.Version`.
        box->Version = Device().AppVersion;
        box->Settings.ForceUpdate = false;
    }
    document.IsNew = true;
    document.Offline = true;
    Log::Info("OFFLINE LOAD EVENT");
    return document;
}

Task<std::optional<ServerCALL>> GetEvent(QString offlineContent)
{
    if (ServerEvents::InternetAccess()) {
        if (std::optional<ServerCALL> online = co_await FetchOnlineDocument())
            co_return online;
    }
    co_return ReadOfflineDocument(offlineContent);
}

} // namespace Game::Server
