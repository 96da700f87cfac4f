/*
 * Builds a medium's address on two mirrors, MirrorA listed first, and downloads pictures over HTTP
 * and sounds over HTTPS.
 */
#include "play/media/server_content.h"

#include "core/server/server_events.h"
#include "core/url/game_url.h"
#include "platform/data/settings.h"

using namespace Platform;

namespace ServerContent {
namespace {

constexpr int TimeOutSeconds = 30;

// For a game named "g", the name "a.png" gives "/server/g/a.png".
QString PathOf(const QString& name)
{
    return "/server/" + ServerEvents::GameName() + '/' + name;
}

} // namespace

QStringList GetHttpUrl(const QString& name)
{
    return {Settings::HttpUrl("MirrorA", PathOf(name)), Settings::HttpUrl("MirrorB", PathOf(name))};
}

QStringList GetHttpsUrl(const QString& name)
{
    return {Settings::HttpsUrl("MirrorA", PathOf(name)), Settings::HttpsUrl("MirrorB", PathOf(name))};
}

Task<QString> GetSprite(QString name)
{
    const auto picture = co_await Game::URL::GameURL(TimeOutSeconds).GetTexture(GetHttpUrl(name));
    // A failed download leaves no picture to read from, so it is turned into the empty text.
    co_return picture ? picture->Sprite : QString();
}

Task<QString> GetAudio(const QString& name)
{
    return Game::URL::GameURL(TimeOutSeconds).GetAudio(GetHttpsUrl(name));
}

} // namespace ServerContent
