/*
 * Checks how store prices are read, which products are on sale, how loose records become typed
 * ones and how the catalogue is downloaded. The catalogue is shared static state, which tests fill
 * directly with SetCustom or through the simulated server.
 */
#include "platform/device/device.h"
#include "shop/catalogue/game_products.h"
#include "shop/catalogue/product_lookup.h"
#include "shop/catalogue/record_converters.h"
#include "shop/catalogue/sku_loader.h"
#include "shop/market/store_prices.h"
#include "support/sandbox_test.h"

using namespace Game::Payment;
using testing::ElementsAre;

namespace {

std::vector<int> IdsOnSale(int lastId)
{
    std::vector<int> ids;
    for (const ProductDetail& product : ProductLookup::AllOnSale("p_", lastId))
        ids.push_back(product.Id);
    return ids;
}

TEST(StorePrices, AreReadAsWholeToman)
{
    // Persian and Arabic digits and separators are both read. Rial are divided by ten, also when
    // no unit is given: 249,000 becomes 24,900. A bare 5 would be half a toman and gives no price.
    const std::vector<std::pair<QString, std::optional<qint64>>> cases{
        {"۲۴,۹۰۰ تومان", 24900}, {"٢٤٩٬٠٠٠ ریال", 24900}, {"249,000", 24900}, {"5 تومان", 5},
        {"رایگان", 0},           {"5", std::nullopt},     {"", std::nullopt},
    };
    for (const auto& [text, toman] : cases)
        EXPECT_EQ(Game::Market::TomanOf(text), toman) << text.toStdString();
}

TEST(Products, ComeFromTheTableUntilThereIsACatalogue)
{
    // The ids have gaps, and an id missing here is not on sale; 6 still has an amount, the same as
    // that of 1.
    EXPECT_THAT(IdsOnSale(24), ElementsAre(1, 2, 3, 4, 5, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21));
    EXPECT_EQ(GameProducts::MainCurrency(6), GameProducts::MainCurrency(1));
    EXPECT_EQ(GameProducts::MainCurrency(30), std::nullopt);
}

TEST(Products, AGapInTheCatalogueCostsOnlyThatProduct)
{
    SKULoader::SetCustom({{"p_1", 100}, {"p_2", 0}, {"p_4", 400}, {"p_36", 3600}});
    // Product 2 has no price and 3 is absent, so both are left out while the later ones stay.
    EXPECT_THAT(IdsOnSale(36), ElementsAre(1, 4, 36));

    EXPECT_EQ(ProductLookup::Paid("p_", "p_4")->Price, 400);
    // A product missing from the catalogue can still be looked up once paid, at its price from the
    // table. The id must match exactly: p_03 is not p_3.
    EXPECT_EQ(ProductLookup::Paid("p_", "p_3")->Price, 134900);
    for (const char* unknown : {"p_6", "p_03", "q_3", "p_", ""})
        EXPECT_FALSE(ProductLookup::Paid("p_", unknown)) << unknown;
}

TEST(RecordConverters, MatchNamesInAnyCaseAndSkipWhatDoesNotFit)
{
    // The number 7 becomes text and the text "250" a number. The array does not fit a title, which
    // stays empty, and the unknown key is dropped.
    const Json map = {{"productid", 7}, {"PRICE", "250"}, {"Title", Json::array()}, {"Colour", "red"}};
    const auto skus = SKULoader::ConvertDictionaryToClassList<SKULoader::SkuInfo>(map);
    ASSERT_EQ(skus.size(), 1U);
    EXPECT_EQ(ToJson(skus[0]), R"({"ProductId":"7","Price":250,"Title":"","Description":"","Type":""})");
}

using SkuDownload = SandboxTest;

TEST_F(SkuDownload, WaitsForTheNetworkAndLearnsThePrefix)
{
    Platform::Device().IsOnline = false;
    // The call returns although nothing could be loaded, so being offline does not hold up its
    // caller.
    Await(SKULoader::SKULoad());
    Wait(10s);
    EXPECT_FALSE(SKULoader::IsSuccess());

    Platform::Device().IsOnline = true;
    // There is no second call: the download resumes by itself once the network is back.
    Wait(4s);
    EXPECT_EQ(SKULoader::SKUName(), "p_");
    EXPECT_EQ(SKULoader::FindSKU(13).value().Price, 14900);
}

TEST_F(SkuDownload, AFailureKeepsWhatTheStoreImportedMeanwhile)
{
    Box.Server().Switch("fault", {{"path", "skuInfo"}, {"mode", "rubbish"}});
    const Task<> download = SKULoader::SKULoad();
    // Set while the download is under way. Its unreadable answer must not clear or replace these
    // prices.
    SKULoader::SetCustom({{"p_1", 100}});
    Await(download);
    EXPECT_EQ(SKULoader::FindSKU("p_1").value().Price, 100);
}

} // namespace
