/*
 * Checks which address is opened for a store's rating page and for a tracked link. A recording
 * LinksPort takes the place of the real one and keeps the last address.
 */
#include "platform/desktop/desktop_store_apps.h"
#include "platform/desktop/simulated_store.h"
#include "platform/device/port.h"
#include "platform/services/links.h"
#include "shop/market/store_links.h"
#include "support/sandbox_test.h"

using namespace Game::GameApp;
using namespace Platform;

namespace {

struct LastLink final : LinksPort {
    void Open(const QString& url) override { Url = url; }

    QString Url;
};

class StoreLinks : public SandboxTest {
protected:
    // Refers to the installed port itself, so a test reads here what the code under test has just
    // opened.
    LastLink& Opened = Port<LinksPort>::Install<LastLink>();
};

TEST_F(StoreLinks, TheRatingPageFallsBackToWhatTheStoreHas)
{
    Port<StoreAppsPort>::Install<Desktop::DesktopStoreApps>();
    // Bazaar gets its app link only when the store app is installed and a web page otherwise; for
    // iPhone nothing is opened.
    const std::vector<std::tuple<MarketType, bool, QString>> cases{
        {MarketType::Bazaar, true, "bazaar://comment?id=ID"},
        {MarketType::Bazaar, false, "https://bazaar.example/app/ID/"},
        {MarketType::Myket, false, "https://myket.example/app/ID"},
        {MarketType::GooglePlay, true, "market://details?id=ID"},
        {MarketType::iPhone, true, ""},
    };
    for (const auto& [store, installed, link] : cases) {
        App::SetType(store);
        Desktop::SimulatedStore::SetInstalled(installed);
        App::Open(RateType::Comment);
        // Taking the address out empties the field, so a row that opens nothing cannot pass on the
        // link of the row before.
        EXPECT_EQ(std::exchange(Opened.Url, {}).replace(App::PackageName(), "ID"), link);
    }
}

TEST_F(StoreLinks, ATrackedLinkCannotAddToTheQuery)
{
    GameTracker::Go("https://a.example/?x=1&game=other#y", true);
    // The target's own & and = arrive as %26 and %3D, so its game=other stays inside url and the
    // real game parameter comes last.
    EXPECT_THAT(
        Opened.Url.toStdString(),
        testing::EndsWith("/trackers?url=https%3A%2F%2Fa.example%2F%3Fx%3D1%26game%3Dother%23y&game=velmorinta"));
}

} // namespace
