/*
 * Holds the SKU catalogue and its prefix for the whole process. A list that is not empty is what
 * "loaded" means, and nothing here empties it again. `SKULoad` fills it from the server; when that
 * fails offline, it starts `SKUBackgroundChecker`, which calls `SKULoad` until a list is there.
 * `SetCustom` can fill the list as well, which ends that loop too.
 */
#include "shop/catalogue/sku_loader.h"

#include "core/serialization/network_serialization.h"
#include "core/url/game_url.h"
#include "core/utility/device_info.h"
#include "platform/data/settings.h"
#include "platform/device/log.h"

#include <QRegularExpression>

using namespace Platform;

namespace Game::Payment::SKULoader {
namespace {

constexpr int TimeOut = 10;
// A reply of up to 10 characters, such as "[]", is treated as a failed download.
constexpr int LongestEmptyReply = 10;
constexpr Seconds OfflineInterval = 3s;
constexpr Seconds RetryInterval = 13s;

QString skuName;
std::vector<SkuInfo> skuList;
// Set while a download runs, so that a second call returns at once instead of starting another.
bool inProccess = false;
// Stays set once the checker has started, which keeps it to one a run.
bool isBackgroundChecking = false;

Task<std::vector<SkuInfo>> Download()
{
    const QString path = "/server/" + Utility::GameName() + "/sku/skuInfo.json";
    const QStringList mirrors{Settings::HttpUrl("MirrorA", path), Settings::HttpUrl("MirrorB", path)};
    const URL::GameURL request(TimeOut);
    const QString reply = co_await request.GET(mirrors);
    if (!request.Succeeded() || reply.size() <= LongestEmptyReply)
        co_return {};
    const auto skus =
        co_await Network::Socket::NetworkSerialization::ToObjectNormalAsync<std::vector<SkuInfo>>(reply);
    co_return skus.value_or(std::vector<SkuInfo>());
}

Task<> SKUBackgroundChecker()
{
    // The exchange stands last, so the flag is set only when the checker really starts. A failure
    // while online does not start it.
    if (IsSuccess() || Utility::NetworkAccess() || std::exchange(isBackgroundChecking, true))
        co_return;
    while (!IsSuccess()) {
        if (!Utility::NetworkAccess()) {
            co_await Delay(OfflineInterval);
            continue;
        }
        // A failed load calls the checker again, but that call returns at once because the flag is
        // set.
        co_await SKULoad();
        if (!IsSuccess())
            co_await Delay(RetryInterval);
    }
}

} // namespace

Task<> SKULoad()
{
    if (inProccess)
        co_return;
    Utility::GameLog();
    if (IsSuccess()) {
        Log::Info("<color=yellow>** The SKUs are already loaded! **</color>");
        co_return;
    }

    Log::Info("<color=yellow>** Start Loading SKUs from server **</color>");
    inProccess = true;
    // Clears the flag on every way out, including an exception from the download; otherwise later
    // loads would all be turned away.
    const auto finish = qScopeGuard([] { inProccess = false; });
    std::vector<SkuInfo> skus = co_await Download();
    if (skus.empty()) {
        Log::Error("<color=green>Error Load SKUs!</color>");
        SKUBackgroundChecker();
        co_return;
    }

    Log::Info(QString("<color=yellow>Completed Load [%1] SKUs from server!</color>").arg(skus.size()));
    // The first SKU sets the prefix for all: "shop_12" gives "shop_". It has to be read before the
    // list is moved away.
    skuName = RemoveTrailingNumbers(skus.front().ProductId);
    skuList = std::move(skus);
}

void SetCustom(std::vector<SkuInfo> skus)
{
    // The prefix is left as it was; `GetSKUDefault` is the way to set it by hand.
    if (!skus.empty())
        skuList = std::move(skus);
}

bool IsSuccess()
{
    return !skuList.empty();
}

QString SKUName()
{
    return skuName;
}

const std::vector<SkuInfo>& GetSKUs()
{
    return skuList;
}

QStringList GetSKUDefault(const QString& skuname)
{
    // The new prefix outlasts this call: `SKUName` and `FindSKU` with a number use it from then
    // on.
    if (!skuname.isEmpty())
        skuName = skuname;
    QStringList names;
    for (int product = 1; product <= DefaultSkuCount; ++product)
        names << skuName + QString::number(product);
    return names;
}

std::optional<SkuInfo> FindSKU(int product)
{
    return FindSKU(skuName + QString::number(product));
}

std::optional<SkuInfo> FindSKU(const QString& product)
{
    const auto sku = std::ranges::find(skuList, product, &SkuInfo::ProductId);
    // Empty text finds nothing, even if a record has no `ProductId`.
    return product.isEmpty() || sku == skuList.end() ? std::nullopt : std::optional(*sku);
}

SkuInfo LastSKU()
{
    // `back` on an empty list would be undefined behaviour.
    return IsSuccess() ? skuList.back() : SkuInfo();
}

QString RemoveTrailingNumbers(QString input)
{
    // Only digits at the very end go: "pack2_15" becomes "pack2_".
    static const QRegularExpression digits(R"(\d+$)");
    return input.remove(digits);
}

QString RemoveAutomaticNumericSuffix(QString input)
{
    // The underscore is required: "pack_15" becomes "pack", while "pack15" stays as it is.
    static const QRegularExpression suffix(R"(_\d+$)");
    return input.remove(suffix);
}

} // namespace Game::Payment::SKULoader
