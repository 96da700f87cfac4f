/*
 * Fetches the promotion file and the pictures that it names, each from two mirrors that serve the
 * same path. The names in `UrlBanner::Sprite` have the form that `GetTexture` takes, without
 * folder or extension.
 */
#include "shop/ads/server_banner.h"

#include "core/serialization/network_serialization.h"
#include "core/url/game_url.h"
#include "platform/data/own_files.h"
#include "platform/data/settings.h"
#include "platform/device/log.h"

using namespace Platform;

namespace Game::Ads::ServerBanner {
namespace {

constexpr int Timeout = 30;

QStringList GetUrl(const QString& name)
{
    // For "contents/a.jpg" both addresses end in "/server/banners/contents/a.jpg".
    const QString path = "/server/banners/" + name;
    return {Settings::HttpUrl("MirrorA", path), Settings::HttpUrl("MirrorB", path)};
}

} // namespace

Task<std::optional<GamesBanner>> GetContent()
{
    const QString reply = co_await URL::GameURL(Timeout).GetContents(GetUrl("banner.json"));
    Log::Info(reply);
    co_return co_await Network::Socket::NetworkSerialization::ToObjectNormalAsync<GamesBanner>(reply);
}

Task<Sprite> GetTexture(QString name)
{
    URL::GameURL request(Timeout);
    request.TextureCache = {.Name = OwnFiles::Banner, .Width = 1024, .Height = 1024};
    const auto picture = co_await request.GetTexture(GetUrl("contents/" + name + ".jpg"), true);
    // The key joins the cache's name to the picture's, so that two pictures are kept apart.
    co_return picture ? Sprites::Keep(QString(OwnFiles::Banner) + '/' + name, picture->Texture) : Sprite();
}

} // namespace Game::Ads::ServerBanner
