/*
 * Leads a player from a restore attempt to typing in a payment id. PaysRestory asks the market;
 * failing that, RestoreOpen prompts for an id, and OnRestore checks its form before it calls
 * PaymentsManager, or goes back to RestoreOpen when the form is wrong. Each step starts the next
 * without awaiting it, so a finished task does not mean that the player is done.
 */
#include "shop/screen/shop_restore.h"

#include "core/events/game_events.h"
#include "core/utility/validation.h"
#include "platform/device/log.h"
#include "shop/market/game_market.h"
#include "shop/market/store_links.h"
#include "shop/payment/payments_manager.h"
#include "ui/curtain/game_loading.h"
#include "ui/dialog/game_message.h"

using Game::Market::PurchasesStatus;

namespace Game::Payment::Shop::ShopRestore {
namespace {

namespace GameMessage = UI::GameMessage;
using GameMessage::ClickType;

void SendEvent(const QString& name)
{
    Events::GameEvents::SendEvents(Events::GameEvents::EventType::Shop, name);
}

GameMessage::DialogBox NothingRestored(PurchasesStatus status)
{
    const QString store = GameApp::App::IsName();
    GameMessage::DialogBox request{.BackgroundSupport = true,
                                   .Title = "بازیابی خریدها",
                                   .Text = "پرداختی از " + store +
                                           " برای بازیابی پیدا نشد.\nبرای بررسی بیشتر ادامه را بزنید",
                                   .Verify = "ادامـه",
                                   .Cancel = "بستـن"};
    if (status == PurchasesStatus::NO_MARKET) {
        request.Text =
            "اپلیکیشن " + store +
            " برای بازیابی پیدا نشد.\nبرای بررسی بیشتر ادامه را بزنید. همچنین مارکت مورد نظر را نصب کنید";
        request.Scale = 850;
    }
    return request;
}

} // namespace

Task<> PaysRestory()
{
    Platform::Log::Info("PAY SRESTORY");
    auto curtain = GameLoading::Raise();
    co_await Delay(200ms);
    const PurchasesStatus status = co_await Market::GameMarket::Restore();
    // Released by hand, since the dialog below waits as long as the player likes and the curtain
    // would stay up until then.
    curtain.Release();
    SendEvent("RESTORE_" + NameOf(status));

    if (status == PurchasesStatus::SUCCEEDED)
        co_return;
    // NONE goes straight to the id prompt, as the || skips the question. Any other failure asks
    // first, and only Verify goes on.
    if (status == PurchasesStatus::NONE ||
        (co_await GameMessage::Ask(NothingRestored(status))).Click == ClickType::Verify)
        RestoreOpen();
}

Task<> RestoreOpen()
{
    SendEvent("RESTORE_OPEN");
    const GameMessage::InputBox answer =
        co_await GameMessage::Ask({.Title = "شناسه پرداخت",
                                   .Text = "شناسه پرداخت را در کادر زیر وارد کن",
                                   .Verify = "بررسی",
                                   .Inputs = {.Title = "اینجا وارد کن", .ContentType = InputBox::Integer}});
    if (answer.Click == ClickType::Verify)
        OnRestore(answer.Text);
}

// Takes the text by value, since RestoreOpen does not wait for this task and its answer may be
// gone before the delay is over.
Task<> OnRestore(QString text)
{
    auto curtain = GameLoading::Raise();
    co_await Delay(500ms);
    curtain.Release();
    // An empty entry ends the flow with no message.
    if (text.isEmpty())
        co_return;
    if (Utility::IsNumber(text)) {
        PaymentsManager::Core->OnRestory();
        co_return;
    }

    SendEvent("RESTORE_WRONG_NUMBERS");
    const GameMessage::InputBox answer =
        co_await GameMessage::Ask({.Title = "اعداد نادرست",
                                   .Text = "شناسه به درستی وارد نشده! اعداد را به صورت انگلیسی وارد کن",
                                   .Verify = "بستـن",
                                   .Scale = 900});
    // Any click but None reopens the prompt, so wrong entries can repeat without limit.
    if (answer.Click != ClickType::None)
        RestoreOpen();
}

} // namespace Game::Payment::Shop::ShopRestore
