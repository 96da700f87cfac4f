/*
 * Answers what a product is called, costs and contains. `Price`, `GetName` and `MainCurrency` all
 * go through `Find`, which asks the piggy bank, the current offers or a fixed table, and each then
 * has its own fallback for an id that `Find` does not know. `Product` converts between ids and
 * SKUs with the prefix held by `SKULoader`, so its results depend on that prefix being set.
 */
#include "shop/catalogue/game_products.h"

#include "shop/catalogue/sku_loader.h"
#include "shop/offers/game_offer_manager.h"
#include "shop/piggy_bank/piggy_bank.h"

namespace Game::Payment::GameProducts {
namespace {

// The common shape into which all three sources are brought.
struct Row {
    QString Name;
    qint64 Price = 0;
    MyGame::Purchases Bundle;
};

std::optional<Row> PiggyBankRow()
{
    // A floor for the price: a piggy bank priced at 10000 is sold for 14900, one at 20000 keeps
    // its price.
    constexpr qint64 LeastPrice = 14900;
    if (!PiggyBank::Core)
        return std::nullopt;
    return Row{PiggyBank::Core->PiggyTitle(),
               std::max(PiggyBank::Data().Price, LeastPrice),
               {.Coins = static_cast<int>(PiggyBank::GetCurrentShopCoins())}};
}

std::optional<Row> OfferRow(int id)
{
    const OfferPack* offer = GameOfferManager::GetPack(id);
    return offer ? std::optional(Row{offer->Title, offer->Price, offer->Currency}) : std::nullopt;
}

// The order matters: an id that the offer manager knows is answered by it alone, and the fixed
// table is not consulted even when the pack is null.
std::optional<Row> Find(int id)
{
    if (id == PiggyBankSKU)
        return PiggyBankRow();
    if (GameOfferManager::ProductExist(id))
        return OfferRow(id);

    // Ids 6 to 9, 14 and 15 have no row. Product 13 has one with an empty bundle, so it is found
    // and gives nothing, instead of falling back to the bundle of product 1.
    static const std::map<int, Row> fixedRows{
        {1, {"بسته پایه", 24900, {.Coins = 1000, .Letter = 3, .Erase = 2}}},
        {2, {"بسته محبوب", 59900, {.Coins = 2500, .Letter = 5, .Erase = 3}}},
        {3, {"بسته عمو زیرزو", 134900, {.Coins = 5500, .Letter = 10, .Erase = 10, .Blast = 3, .Word = 2}}},
        {4, {"بسته زوویر", 349900, {.Coins = 16000, .Letter = 15, .Erase = 15, .Blast = 10, .Word = 5}}},
        {5, {"بسته ولمورینتا", 549900, {.Coins = 30000, .Letter = 20, .Erase = 20, .Blast = 20, .Word = 20}}},
        {10, {"انگشتر نقره", 12900, {.Rings = 30}}},
        {11, {"انگشتر طلایی", 39900, {.Rings = 100}}},
        {12, {"پیشنهاد ویژه", 38900, {.Coins = 2000, .Letter = 3, .Erase = 3, .Word = 1}}},
        {13, {"گردونه شانس", 14900, {}}},
        {16, {"سکه پایه", 7900, {.Coins = 400}}},
        {17, {"سکه متوسط", 19900, {.Coins = 1000}}},
        {18, {"سکه ممتاز", 39900, {.Coins = 2000}}},
        {19, {"سکه پیشتاز", 89900, {.Coins = 5000}}},
        {20, {"سکه نقره\u200Cای", 249900, {.Coins = 15000}}},
        {21, {"سکه درخشان", 449900, {.Coins = 30000}}},
    };
    const auto row = fixedRows.find(id);
    return row == fixedRows.end() ? std::nullopt : std::optional(row->second);
}

} // namespace

qint64 Price(int id)
{
    return Find(id).value_or(Row()).Price;
}

QString GetName(int id)
{
    if (const std::optional<Row> row = Find(id))
        return row->Name;
    // The piggy bank keeps a name even while `PiggyBank::Core` is null.
    return id == PiggyBankSKU ? "قلک" : QString();
}

std::optional<MyGame::Purchases> MainCurrency(int id)
{
    if (const std::optional<Row> row = Find(id))
        return row->Bundle;
    // Ids 25 to 36 must not reach the fallback below, or a vanished offer would hand out the
    // bundle of product 1.
    if (id >= PiggyBankSKU && id <= LastOfferSKU)
        return std::nullopt;
    // Id 7, for example, gets 1000 coins, 3 letter and 2 erase. The fixed row of id 1 ends the
    // recursion.
    return MainCurrency(1);
}

std::vector<ShopCurrency> Currency(int id)
{
    // A missing piggy bank or offer still gives all six entries, each with the value 0.
    const MyGame::Purchases bundle = MainCurrency(id).value_or(MyGame::Purchases());
    return {{"Coins", bundle.Coins}, {"Letter", bundle.Letter}, {"Erase", bundle.Erase},
            {"Blast", bundle.Blast}, {"Word", bundle.Word},     {"Rings", bundle.Rings}};
}

int Product(QString sku)
{
    bool isNumber = false;
    // With the prefix "shop_", "shop_12" gives 12, while "shop_x" is not a number and gives 1.
    const int id = sku.remove(SKULoader::SKUName()).toInt(&isNumber);
    return isNumber ? id : 1;
}

QString Product(int id)
{
    return SKULoader::SKUName() + QString::number(id);
}

} // namespace Game::Payment::GameProducts
