/*
 * Opens store pages, the rating page and the store's home, choosing the way by the store type of
 * this build. For Bazaar and Myket the store's app is tried first through StoreAppsPort, and the
 * web address from the settings is opened when that fails. Comment falls back to Run, so a rating
 * request still leads to the package's page. GameTracker stands apart: it wraps a link in a
 * tracker address and either opens or fetches it.
 */
#include "shop/market/store_links.h"

#include "core/url/game_url.h"
#include "core/utility/device_info.h"
#include "platform/data/settings.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/device/port.h"
#include "platform/services/links.h"
#include "platform/services/store_apps.h"
#include "platform/time/wait.h"

using namespace Platform;

namespace Game::GameApp::App {
namespace {

constexpr Port<StoreAppsPort> StoreApps;
constexpr Port<LinksPort> Links;

QString SiteOf(MarketType type)
{
    // The setting "StoreSites" needs an entry under the very name that NameOf gives the type.
    return Settings::Value("StoreSites").at(NameOf(type).toStdString()).get<QString>();
}

QString WebPageOf(const QString& package)
{
    // The sites are kept without a slash at the end, since each path added here begins with one.
    const QString site = SiteOf(Type());
    switch (Type()) {
    case MarketType::Bazaar: return site + "/app/" + package + '/';
    case MarketType::GooglePlay: return site + "/store/apps/details?id=" + package;
    case MarketType::Myket: return site + "/app/" + package;
    case MarketType::iPhone: return site + "/us/app/" + package;
    }
    return {};
}

} // namespace

QString PackageName()
{
    return Device().PackageId;
}

void Open(RateType rate)
{
    if (rate == RateType::Comment)
        Comment(PackageName());
    else
        Run(PackageName());
}

void Comment(const QString& package)
{
    // The type is tested before each launch, so only this build's own store is tried. Google Play
    // and iPhone builds go straight to Run.
    const bool opened = (Type() == MarketType::Bazaar && StoreApps->LaunchBazaarComments(package)) ||
                        (Type() == MarketType::Myket && StoreApps->LaunchMyketComments(package));
    if (!opened)
        Run(package);
}

void Run(const QString& package)
{
    Log::Info(package);
    const QString googlePlayLink = "market://details?id=" + package;
    switch (Type()) {
    case MarketType::Bazaar:
        if (!StoreApps->ViewApp(package))
            Links->Open(WebPageOf(package));
        break;
    case MarketType::GooglePlay:
        if (!StoreApps->ViewCustom(googlePlayLink))
            Links->Open(googlePlayLink);
        break;
    case MarketType::Myket:
        if (!StoreApps->MyketViewApp(package))
            Links->Open(WebPageOf(package));
        break;
    case MarketType::iPhone:
        // On iPhone the argument may itself be a web address, which is opened as it stands.
        if (package.contains("http"))
            Links->Open(package);
        else if (package.contains("com.korvo"))
            Links->Open(googlePlayLink);
        break;
    }
}

void Run(MarketType type)
{
    Log::Info("Run: " + NameOf(type));
    if (type != MarketType::Bazaar && type != MarketType::Myket)
        return;
    // The fallback uses the type passed in, not that of the build: GameMarket::OpenMarket asks for
    // Myket in a Google Play build.
    if (!StoreApps->ViewCustom(type == MarketType::Bazaar ? "bazaar://" : "myket://"))
        Links->Open(SiteOf(type) + '/');
}

bool IsAppInstalled(const QString& package)
{
    return StoreApps->IsInstalled(package);
}

bool IsExist(MarketType type)
{
    // Bazaar and Myket count as present only when their app is installed; Google Play and iPhone
    // count without a check.
    if (type == MarketType::Bazaar)
        return IsAppInstalled(BazaarPackage);
    if (type == MarketType::Myket)
        return IsAppInstalled(MyketPackage);
    return type == MarketType::GooglePlay || type == MarketType::iPhone;
}

bool IsMarket()
{
    return IsExist(Type());
}

QString IsName(MarketType type)
{
    if (type == MarketType::iPhone)
        return {};
    // Google Play builds sell through Myket.
    return type == MarketType::Bazaar ? "بازار" : "مایکت";
}

QString IsUrl()
{
    return WebPageOf(PackageName());
}

// The message is taken by value because the caller's string may be gone once the delay is over.
Task<> Toast(QString message)
{
    co_await Delay(100ms);
    StoreApps->Toast(message);
}

} // namespace Game::GameApp::App

namespace Game::GameApp::GameTracker {

Task<> Go(QString url, bool redirect)
{
    // Encoded so that the link's own signs do not split the tracker's query: a?b=1&c=2 becomes
    // a%3Fb%3D1%26c%3D2 and stays one value.
    const QString target = QString::fromLatin1(QUrl::toPercentEncoding(url));
    const QString link = Settings::HttpsUrl("MirrorA", "/trackers?url=" + target + "&game=" + Utility::GameName());
    if (redirect)
        Port<LinksPort>()->Open(link);
    else
        Log::Info("Tracker: " + co_await URL::GameURL(30).GET(QString(link + "&track=1")));
}

} // namespace Game::GameApp::GameTracker
