#pragma once

#include "core/hub/market_type.h"
#include "core/ports/product_detail.h"
#include "core/utility/device_info.h"
#include "platform/time/task.h"
#include "shop/payment/purchase_history.h"
#include "shop/payment/purchase_item.h"

namespace Game::Payment {

/// What the game adds to the report of a purchase.
struct PaymentContext {
    struct UniqueData {
        int GameLevel = 0;
        int VideoCounter = 0;
    };

    Json GameAppData = Json::object();
    Json GameLevelData = Json::object();
    Json VideoAdData = Json::object();
    UniqueData GameDataUnique;
};

struct ServerProductData {
    VerifyProducts Verify;
    PurchaseItem Info;

    JSON_RECORD(ServerProductData, Verify, Info)
};

/// The full report of one purchase.
struct PaymentServer {
    Json Sum;
    Json App;
    Json GameData;
    Json VideoADs;
    ServerProductData Product;
    Json Factor; ///< The invoice of a direct payment, which this game does not take: always null.
    Utility::DeviceInfoSmall Info;

    JSON_RECORD(PaymentServer, Sum, App, GameData, VideoADs, Product, Factor, Info)
};

/// Tells analytics and the game's servers of a granted purchase, once and without retries.
namespace PurchaseReports {

/// The store that a purchase is reported under.
GameApp::MarketType StoreCodeOf(GameApp::MarketType build, bool marketPays);

/// `number` counts this purchase among the player's.
void SendToAnalytics(const PurchaseItem& item, const ProductDetail& product, qint64 number,
                     GameApp::MarketType code);
/// Posts the report and the receipt.
Task<> SendToServer(PurchaseItem item, PaymentContext context, GameApp::MarketType code);

} // namespace PurchaseReports
} // namespace Game::Payment
