/*
 * Builds the short receipt of a purchase in two stages and posts it. ReceiptOf copies what the
 * sale itself knows, and OnDatabase fills in the device, the player and the game before sending.
 * The reply is only logged, so a caller learns nothing of a failure.
 */
#include "shop/payment/purchase_receipt.h"

#include "core/cloud/game_cloud.h"
#include "core/events/game_events.h"
#include "core/store/game_profile.h"
#include "core/url/game_url.h"
#include "core/utility/language.h"
#include "platform/data/settings.h"
#include "platform/device/device.h"
#include "platform/device/log.h"

using namespace Platform;

namespace Game::Payment::PaymentDeepLinkCallback {
namespace {

// Turns an empty text into an absent value, so the receipt tells a missing contact from a given
// one.
std::optional<QString> UnlessEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

QStringList URL_DATABASE()
{
    return {Settings::HttpsUrl("Payments", "/payment/database.php"),
            Settings::HttpsUrl("Profile", "/payments/v2/server/database.php")};
}

Database ReceiptOf(const ServerProductData& product)
{
    // The price is that of the last purchase, not the sum of all, so the history must already
    // include this sale.
    return {.Pays = product.Verify.Number,
            .API = {.Market = static_cast<int>(GameApp::App::Type()),
                    .Product = product.Verify.LastProduct,
                    .Price = product.Verify.LastPrice,
                    .Token = product.Info.Token,
                    .Payload = product.Info.Payload}};
}

Task<> OnDatabase(Database receipt)
{
    receipt.GameName = Utility::GameName();
    receipt.Platform = "android";
    receipt.Version = Device().AppVersion;
    receipt.Level = Events::GameEvents::Level;
    // A count below 1 means that the receipt came without one. With 4 purchases in the history's
    // copy, a count of 0 becomes 5, while a count of 3 stays.
    if (receipt.Pays < 1)
        receipt.Pays = PurchaseHistory::TotalPayments() + 1;
    receipt.Email = UnlessEmpty(Cloud::GameCloud::Instance()->GetEmail());
    receipt.Mobile = UnlessEmpty(Cloud::GameCloud::Instance()->GetMobile());
    receipt.DeviceId = Utility::GetDeviceUniqueIdentifier();
    receipt.UserId = Store::GameProfile::ClientID();
    receipt.Country = Utility::GetCountry();

    URL::GameURL request(15);
    request.AddForm("secret", Settings::Text("ServerSecret"));
    request.AddForm("receipt", ToJson(receipt));
    Log::Info("Receipt: " + co_await request.POST(URL_DATABASE()));
}

} // namespace Game::Payment::PaymentDeepLinkCallback
