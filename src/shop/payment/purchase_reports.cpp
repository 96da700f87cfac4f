/*
 * Reports a granted purchase to analytics and to the game's servers. SendToServer takes the
 * product, price and count from the stored history rather than from its arguments, so
 * AddVerifyProducts must have recorded this purchase first. From that record it builds the full
 * report, a flat summary and the separate receipt. All but the receipt name the store by the code
 * from StoreCodeOf.
 */
#include "shop/payment/purchase_reports.h"

#include "core/events/game_events.h"
#include "core/serialization/network_serialization.h"
#include "core/server/server_events.h"
#include "core/store/store_gateway.h"
#include "core/time/game_time.h"
#include "core/url/game_url.h"
#include "platform/data/settings.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "shop/payment/purchase_receipt.h"

using namespace Platform;
using Game::GameApp::MarketType;

namespace Game::Payment::PurchaseReports {
namespace {

namespace Serialization = Network::Socket::NetworkSerialization;

struct ServerSummaryData {
    QString Version;
    QString Market;
    QString Method;
    QString Product;
    qint64 Price = 0;
    QString Token;
    qint64 Pays = 0;
    int Level = 0;
    int Video = 0;

    JSON_RECORD(ServerSummaryData, Version, Market, Method, Product, Price, Token, Pays, Level, Video)
};

/// The device's own time, in the Persian calendar.
QString GetTime()
{
    // The clock is read once, so the date and the time belong to the same moment even around
    // midnight.
    const DateTime now(DeviceClock::Now());
    return PersianDate(now).ToShortString() + now.ToString(" HH:mm:ss");
}

QString DeviceHash()
{
    // The cast to unsigned and the padding give eight digits for any 32-bit hash: 255 prints as
    // 000000FF and -1 as FFFFFFFF.
    return QString::asprintf("%08X", static_cast<quint32>(Utility::GetDeviceUniqueIdHash()));
}

// Joins the game's context with what the device knows. The context's app data is copied and then
// extended, so a key set here replaces one of the same name from the game.
PaymentServer ReportOf(const ServerProductData& product, const PaymentContext& context, MarketType code)
{
    const QString registered = Store::GameStore::Register();
    // The registration date may not parse. Its raw text is still reported, but the app data then
    // has no play time and the summary block has an empty one.
    const std::optional<PersianDate> firstRun = PersianDate::TryParse(registered);
    const QString playTime = firstRun ? Utility::GetPlayTime(firstRun->ToDateTime()) : "";
    const Utility::DeviceInfoSmall device = Utility::GetDeviceInfoSmall();

    Json app = context.GameAppData;
    app["Device"] = DeviceHash();
    app["Market"] = GameApp::NameOf(code);
    app["Register"] = registered;
    app["Version"] = Device().AppVersion;
    app["Time"] = GetTime();
    if (firstRun)
        app["PlayTime"] = playTime;

    return {.Sum = {{"Device", device.DeviceName}, {"Play", playTime}},
            .App = app,
            .GameData = context.GameLevelData,
            .VideoADs = context.VideoAdData,
            .Product = product,
            .Factor = nullptr,
            .Info = device};
}

// Repeats the main figures of the report without nesting. A history without a last product gives
// an empty text here instead of null.
ServerSummaryData SummaryOf(const ServerProductData& product, const PaymentContext& context, MarketType code)
{
    return {.Version = Device().AppVersion,
            .Market = GameApp::NameOf(code),
            .Method = GameApp::NameOf(code),
            .Product = product.Verify.LastProduct.value_or(""),
            .Price = product.Verify.LastPrice,
            .Token = product.Info.Token,
            .Pays = product.Verify.Number,
            .Level = context.GameDataUnique.GameLevel,
            .Video = context.GameDataUnique.VideoCounter};
}

} // namespace

MarketType StoreCodeOf(MarketType build, bool marketPays)
{
    // Only a Google Play build whose purchase was paid through the market is reported as Myket.
    // The same build without marketPays stays Google Play, and other builds keep their own code in
    // both cases.
    return build == MarketType::GooglePlay && marketPays ? MarketType::Myket : build;
}

void SendToAnalytics(const PurchaseItem& item, const ProductDetail& product, qint64 number, MarketType code)
{
    using namespace Events::GameEvents;
    SendEventsUpper(EventType::Shop, "Success_Payment");
    SendEventsUpper(EventType::Shop, "Success_" + item.ProductId);
    SendReveniue(product, static_cast<int>(code), /*token=*/{});
    // The third purchase, of product 7 at 5000, reads "[3] ID_7, Price: 5000, ...". The number is
    // 0 when the history was damaged, since AddVerifyProducts then returns an empty record.
    SendEvents(EventType::Payments, QString("[%1] ID_%2, Price: %3, Date: %4, Device: %5")
                                        .arg(number)
                                        .arg(product.Id)
                                        .arg(product.Price)
                                        .arg(GetTime(), DeviceHash()));
}

// The arguments are taken by value because the task goes on after its caller has moved on, and a
// reference could dangle across a co_await.
Task<> SendToServer(PurchaseItem item, PaymentContext context, MarketType code)
{
    const std::optional<VerifyProducts> history = PurchaseHistory::GetLastVerifyProducts();
    // Without a readable history there is no price or count to report, so neither the report nor
    // the receipt is sent.
    if (!history)
        co_return;
    const ServerProductData product{.Verify = *history, .Info = item};
    const PaymentServer report = ReportOf(product, context, code);
    // Not awaited, so the full report does not wait for the receipt's reply.
    PaymentDeepLinkCallback::OnDatabase(PaymentDeepLinkCallback::ReceiptOf(product));

    URL::GameURL request(30);
    request.AddForm("Payment", co_await Serialization::ToJsonAsync(report, Serialization::Formatting::Indented));
    request.AddForm("Summary", ToJson(SummaryOf(product, context, code)));
    request.AddForm("Hash", ServerEvents::Hash());
    const QString path = "/payments/" + Utility::GameName() + "/purchase_new.php";
    Log::Info("Purchase report: " + co_await request.POST(Settings::HttpsUrl("Profile", path)));
}

} // namespace Game::Payment::PurchaseReports
