#pragma once

#include "platform/data/json.h"
#include "platform/time/task.h"

#include <QStringList>

/// The store's SKUs with their prices and titles: downloaded once a run, or imported from the store itself.
namespace Game::Payment::SKULoader {

struct SkuInfo {
    QString ProductId; ///< The SKU: the prefix followed by the product's id.
    qint64 Price = 0;  ///< Toman.
    QString Title{};
    QString Description{};
    QString Type{};

    JSON_RECORD(SkuInfo, ProductId, Price, Title, Description, Type)
};

inline constexpr int DefaultSkuCount = 100;

/// Downloads the catalogue. A device that is offline keeps trying in the background.
Task<> SKULoad();
/// Replaces the catalogue, unless `skus` is empty.
void SetCustom(std::vector<SkuInfo> skus);

/// The catalogue is loaded.
bool IsSuccess();
/// The SKU prefix.
QString SKUName();
const std::vector<SkuInfo>& GetSKUs();
/// The SKUs of the products 1 to 100. A `skuname` that is not empty becomes the prefix.
QStringList GetSKUDefault(const QString& skuname = {});

std::optional<SkuInfo> FindSKU(int product);
std::optional<SkuInfo> FindSKU(const QString& product);
/// An empty record while the catalogue is not loaded.
SkuInfo LastSKU();

QString RemoveTrailingNumbers(QString input);
/// Removes an underscore and digits from the end.
QString RemoveAutomaticNumericSuffix(QString input);

} // namespace Game::Payment::SKULoader
