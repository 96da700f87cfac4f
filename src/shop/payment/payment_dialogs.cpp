#include "shop/payment/payment_dialogs.h"

#include "shop/market/game_market.h"
#include "shop/market/store_links.h"
#include "shop/payment/payments_manager.h"
#include "ui/curtain/game_loading.h"
#include "ui/dialog/game_message.h"

namespace Game::Payment::PaymentDialogs {
namespace {

namespace GameMessage = UI::GameMessage;

constexpr auto ShopTitle = "فروشگاه";

GameMessage::DialogBox Notice(const QString& title, const QString& text)
{
    return {
        .BackgroundSupport = true, .Title = title, .Text = text, .Verify = "بستن", .Close = false, .Scale = 750};
}

/// One window, and one event, for a payment that failed, whatever the cause.
void PaymentFailed(const QString& text)
{
    auto request = Notice("خطا در پرداخت", text);
    request.Close = true;
    GameMessage::Dialog(request);
    PaymentsManager::SendEvents("ErrorPayment");
}

/// Once room is made, or the other program lets go of the file, the commit that waits lands by itself.
bool IsMendedInTheRun(Platform::Refusal cause)
{
    return cause == Platform::Refusal::Full || cause == Platform::Refusal::InUse;
}

} // namespace

void NoNetwork()
{
    GameLoading::Close();
    GameMessage::Dialog(Notice(ShopTitle, "اینترنت رو وصل کنید"));
}

Task<> NoInstallMarket()
{
    GameLoading::Close();
    const QString store = GameApp::App::IsName();
    auto request = Notice(ShopTitle, QString("برای خرید از فروشگاه باید اپ XXX رو نصب کنی.").replace("XXX", store));
    request.Verify = "نصب " + store;
    request.Close = true;
    if ((co_await GameMessage::Ask(request)).Click == GameMessage::ClickType::Verify)
        Market::GameMarket::OpenMarket();
}

void Cancelled()
{
    GameMessage::Dialog(Notice(ShopTitle, "خرید لغو شد!"));
}

Task<GameMessage::InputBox> Kept(Platform::Refusal cause)
{
    // It can only arrive by itself in this run: later, the store hands it over when purchases are restored.
    constexpr auto OnceItSaves = "خریدتان محفوظ است و به\u200Cمحض اینکه ذخیره ممکن شود "
                                 "به حسابتان می\u200Cرسد. "
                                 "اگر پیش از آن از بازی بیرون رفتید، "
                                 "با «بازیابی خریدها» در فروشگاه آن را بگیرید.";
    // A read-only file stays so for this run, and an unknown fault may, so nothing is promised for them.
    constexpr auto WithTheStore = "خریدتان نزد فروشگاهی که از آن خریدید محفوظ است، "
                                  "اما تا وقتی بازی نتواند ذخیره کند، به حسابتان نمی\u200Cرسد. "
                                  "هر وقت بازی دوباره توانست ذخیره کند، "
                                  "با «بازیابی خریدها» در فروشگاه آن را بگیرید.";
    return GameMessage::Ask(Notice(ShopTitle, IsMendedInTheRun(cause) ? OnceItSaves : WithTheStore));
}

void ErrorPayment()
{
    PaymentFailed("اشکالی در پرداخت پیش آمده. با پشتیبانی بازی تماس بگیرید تا مشکل بررسی شود.");
}

void DeviceFull()
{
    PaymentFailed("فضای دستگاه پر است و خرید انجام نشد. "
                  "هیچ مبلغی از شما کسر نشد. "
                  "کمی جا باز کنید و دوباره خرید کنید.");
}

void RestoreOutcome(const QString& text)
{
    auto request = Notice("بازیابی خریدها", text);
    request.Scale = 800;
    GameMessage::Dialog(request);
}

} // namespace Game::Payment::PaymentDialogs
