/*
 * Fills one tile of the coin shop and starts payments from it. The setters turn numbers into
 * display text in published properties, with an empty string for nothing to show. Call hands the
 * tile's id to PaymentsManager, so the id must be set first. PaysRestory belongs to no tile: it
 * runs a restore under the loading curtain, sends the status as an event and picks a dialog by it.
 */
#include "shop/screen/package.h"

#include "core/server/server_events.h"
#include "platform/device/log.h"
#include "shop/market/game_market.h"
#include "shop/market/store_links.h"
#include "shop/payment/payments_manager.h"
#include "ui/curtain/game_loading.h"
#include "ui/shell/message_manager.h"

using Game::Market::PurchasesStatus;

void Package::SetPrice(qint64 number, qint64 newNumber, int discount)
{
    // With 1000, 800 and 20 the tile shows 800, the old price 1000 and %20. With a newNumber of 0
    // it shows 1000 and clears the other two, so a reused tile keeps no stale discount.
    const bool isDiscounted = newNumber > 0;
    SetPriceText(QString::number(isDiscounted ? newNumber : number));
    SetOldPrice(isDiscounted ? QString::number(number) : QString());
    SetDiscount(isDiscounted ? '%' + QString::number(discount) : QString());
}

void Package::SetOffer(qint64 number)
{
    SetOfferPackText(number > 0 ? QString::number(number) + "<size=90>%</size>\n<size=70>تخفیف</size>" : QString());
}

void Package::SetCurrency(const Game::MyGame::Purchases& bundle)
{
    SetCoins(bundle.Coins);
    SetHint(CurrencyType::Rings, bundle.Rings);
    SetHint(CurrencyType::Letter, bundle.Letter);
    SetHint(CurrencyType::Erase, bundle.Erase);
    SetHint(CurrencyType::Blast, bundle.Blast);
    SetHint(CurrencyType::Word, bundle.Word);
}

void Package::SetHint(CurrencyType type, int number)
{
    using enum CurrencyType;
    // The position in this list is the index in Items, so Rings goes to 4. A type outside the list
    // gives -1 and is ignored.
    const qsizetype place = QList{Letter, Erase, Blast, Word, Rings}.indexOf(type);
    if (place < 0)
        return;
    QVariantList items = Items();
    items[place] = number;
    SetItems(items);
}

void Package::Call() const
{
    Platform::Log::Info("Call Package " + objectName());
    Game::Payment::PaymentsManager::Core->Call(Id());
}

Task<> Package::PaysRestory()
{
    Platform::Log::Info("PAY SRESTORY");
    auto curtain = GameLoading::Raise();
    co_await Delay(200ms);
    const PurchasesStatus status = co_await Game::Market::GameMarket::Restore();
    curtain.Release();
    ServerEvents::SendEvents(GA_EventType::Shop, "RESTORE_" + NameOf(status));

    const QString notFound = Game::GameApp::App::IsName() + " برای بازیابی پیدا نشد.";
    DialogBox request{.Title = "بازیابی خریدها", .Verify = "ادامـه", .Cancel = "بستـن"};
    // Any other status ends without a dialog.
    if (status == PurchasesStatus::NO_PAYS) {
        request.DarkText = "پرداختی از " + notFound;
        request.LightText = "برای بررسی بیشتر ادامه را بزنید";
        MessageManager::Dialog(request);
    } else if (status == PurchasesStatus::NO_MARKET) {
        request.DarkText = "اپلیکیشن " + notFound;
        request.LightText = "برای بررسی بیشتر ادامه را بزنید. همچنین مارکت مورد نظر را نصب کنید";
        request.Scale = 1050;
        MessageManager::Dialog(request);
    }
}
