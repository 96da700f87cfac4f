#include "shop/gift_code/gift_script.h"

#include "core/hub/market_type.h"
#include "core/ports/menu_port.h"
#include "core/server/server_events.h"
#include "core/store/game_profile.h"
#include "core/store/store_gateway.h"
#include "core/time/game_time.h"
#include "core/utility/device_info.h"
#include "core/utility/random_text.h"
#include "platform/data/prefs.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/widgets/markup.h"
#include "play/campaign/level_script.h"
#include "play/currency/currency_center.h"
#include "shop/gift_code/gift_code.h"
#include "shop/market/game_market.h"
#include "shop/payment/payments_manager.h"
#include "ui/curtain/game_loading.h"
#include "ui/dialog/game_message.h"
#include "ui/shell/message_manager.h"

using namespace Platform;
using namespace Game::Payment;
using Game::MyGame::Purchases;
using Gift::GiftCode::GetInt;
using Platform::Refusal;

namespace {

/// What a gift holds beside its currencies; each is 0 when there is none. The service has struck the code off, so
/// they are stored until they have been given, and mirrored in the profile as the currencies are.
struct OwedExtras {
    static constexpr auto Key = "GiftExtrasOwed";

    QString Code;
    int Level = 0;
    int Product = 0;

    static OwedExtras Load() { return FromJson<OwedExtras>(Prefs::GetString(Key, "{}")).value_or(OwedExtras()); }

    /// As the game writes it: something is owed, and nothing below 0.
    static std::optional<OwedExtras> ReadAsWritten(const QString& text)
    {
        std::optional<OwedExtras> owed = FromJsonAsWritten<OwedExtras>(text);
        if (owed && (owed->Level < 0 || owed->Product < 0 || owed->Level + owed->Product == 0))
            return std::nullopt;
        return owed;
    }

    void Save() const
    {
        if (Level > 0 || Product > 0)
            Game::Store::GameStore::WriteValue(Key, ToJson(*this));
        else
            Game::Store::GameStore::DeleteKey(Key);
    }

    JSON_RECORD(OwedExtras, Code, Level, Product)
};

/// The name tells the level list from the first page, and ends with the detail.
void SendEvent(QString name, const std::optional<QString>& detail = {})
{
    if (MenuState::PageType == MenuType::Level)
        name += "_LEVEL";
    ServerEvents::SendEvents(GA_EventType::Gift, detail ? name + '_' + *detail : name);
}

Purchases CurrenciesOf(const Json& rewards)
{
    return Purchases::FromAmounts([&rewards](const char* kind) { return GetInt(rewards, kind); });
}

/// Below 1 when the gift names no product.
int ProductOf(const Json& rewards)
{
    const QString prefix = SKULoader::SKUName().toLower();
    QString sku = Gift::GiftCode::GetValue(rewards, "ShopProduct");
    return sku.contains(prefix) ? sku.remove(prefix).toInt() : 0;
}

void GrantAsPurchase(int product, const QString& code)
{
    using Game::GameApp::MarketType;

    const QString token = Game::Utility::GenerateRandom(14);
    const MarketType market = Game::GameApp::App::Type();
    PaymentsManager::Core->Confirm({.ProductId = SKULoader::SKUName() + QString::number(product),
                                    .Payload = Game::Market::GameMarket::Data().PayLoad,
                                    .Token = token,
                                    .OrderId = token,
                                    .PurchaseTime = Game::Utility::TimeNow().Ticks(),
                                    .PurchaseState = "Purchased",
                                    .Type = "By Gift Code " + code,
                                    .PackageName = Device().PackageId},
                                   market == MarketType::Bazaar || market == MarketType::Myket, false);
}

/// The service strikes a code off at its first answer, so a code is sent only once the disk has just taken a write
/// far larger than any grant's: a grant that could not be kept would spend it for nothing. Handed back at once,
/// that room stays in the store file and its journal, where the grant's own write lands.
bool CanKeepAGrant()
{
    constexpr auto RoomKey = "GiftRoom";
    constexpr qsizetype Room = 64 << 10;

    Prefs::Set(RoomKey, QString(Room, u'.'));
    const bool hasRoom = Prefs::Sync();
    // Refused, it must not stay due, to be tried again at every frame.
    Prefs::DeleteKey(RoomKey);
    return Prefs::Sync() && hasRoom;
}

/// The cause as the saving notice words it, and what lets the code be entered again.
QString Unkept(Refusal cause)
{
    constexpr auto Unspent = " و جایزه ذخیره نمی\u200Cشد؛ برای همین کد هدیه مصرف نشد. ";
    switch (cause) {
    case Refusal::Full:
        return QString("فضای دستگاه پر است") + Unspent + "کمی جا باز کنید و کد را دوباره وارد کنید.";
    case Refusal::ReadOnly:
        return QString("بازی اجازهٔ نوشتن در پروندهٔ ذخیره را ندارد") + Unspent +
               "این اجازه را به بازی برگردانید، بازی را از نو باز کنید و کد را دوباره وارد کنید.";
    case Refusal::InUse:
        // No-break spaces hold the verb «باز نگه داشته» on one line, as a reader takes it in.
        return QString("برنامهٔ دیگری پروندهٔ ذخیرهٔ بازی را باز\u00A0نگه\u00A0داشته است") + Unspent +
               "آن برنامه را ببندید و کد را دوباره وارد کنید.";
    case Refusal::Other: break;
    }
    return QString("دستگاه ذخیرهٔ بازی را نپذیرفت") + Unspent + "کمی بعد کد را دوباره وارد کنید.";
}

void ReportFailure(const QString& code, const QString& reason)
{
    MessageManager::Print(reason.isEmpty() ? "اشکالی پیش اومده!" : Markup::Escape(reason), 2s);
    SendEvent("GIFT_ERROR", reason.isEmpty() ? code : code + '_' + reason);
}

} // namespace

void GiftScript::Guard()
{
    Game::Store::GameProfile::GuardRecord(OwedExtras::Key, &OwedExtras::ReadAsWritten);
}

Task<> GiftScript::OnGift()
{
    const Task<InputBox> question = MessageManager::Ask({
        .Title = "کد هدیه",
        .LightText = "کد هدیه را وارد کن",
        .Verify = "تایید",
        .Scale = 900,
        .Inputs = {.Title = "اینجا وارد کن"},
    });
    SendEvent("GIFT_OPEN");

    const InputBox answer = co_await question;
    if (answer.Click == DialogAnswer::Verify)
        co_await Redeem(answer.Text);
    else
        SendEvent("GIFT_CLOSE");
}

Task<> GiftScript::Redeem(QString typed)
{
    if (!CanKeepAGrant()) {
        // After the saving notice, if it has just opened: this says what became of the code.
        Game::UI::GameMessage::Dialog({.BackgroundSupport = true,
                                       .Title = "کد هدیه",
                                       .Text = Unkept(Prefs::LastRefusal()),
                                       .Verify = "بستن",
                                       .Close = false,
                                       .Scale = 800});
        co_return;
    }
    Hold curtain = GameLoading::Raise();
    const Outcome gift = co_await Gift::GiftCode::InsertAsync(typed);
    curtain.Release();
    Log::Info(QString("Success: %1, Rewards: %2, Log: %3")
                  .arg(gift.Success ? "True" : "False", QString::number(gift.Rewards.size()), gift.Log));

    try {
        if (gift.Success && co_await Grant(gift))
            co_return;
    } catch (const std::exception& failure) {
        SendEvent("GIFT_ERROR_EXCEPTION", gift.Code);
        Log::Error(failure.what());
    }
    ReportFailure(gift.Code, gift.Log);
}

Task<bool> GiftScript::Grant(Outcome gift)
{
    const Purchases currencies = CurrenciesOf(gift.Rewards);
    // Coins open the window, which gives the other currencies with them; without coins none is given.
    const bool hasCoins = currencies.Coins > 0;
    const int level = GetInt(gift.Rewards, "GameLevel");
    const int product = ProductOf(gift.Rewards);

    SendEvent(hasCoins ? "GIFT_REWARD" : "GIFT_REWARD_NO_COINS", gift.Code);
    // The jump reloads the scene and the product takes the window, so both wait until it has closed.
    OwedExtras{.Code = gift.Code, .Level = level, .Product = product}.Save();
    const Task<bool> window = hasCoins
                                  ? Game::MyGame::CurrencyCenter::RewardBox(currencies, "تبریک!\nجایزه را گرفتی",
                                                                            "دریافت", CurrencyItems::BackgroundVIP)
                                  : Task<bool>();
    // The code is struck off already, so the profile takes the gift without its batching delay.
    Game::Store::GameProfile::WriteMainCheckPoint();
    if (hasCoins)
        co_await window;
    GrantExtras();
    co_return hasCoins || level > 0 || product > 0;
}

Task<> GiftScript::GrantExtras()
{
    // At the menu's start, the campaign and the shop are ready one frame on.
    co_await NextFrame();
    OwedExtras owed = OwedExtras::Load();
    if (owed.Level > 0) {
        LevelScript::SetAdvanceLevel(std::exchange(owed.Level, 0));
        owed.Save();
        // The reloaded menu gives the product.
        co_return;
    }
    if (owed.Product <= 0)
        co_return;

    // Offline a purchase is left for the next restore, and no restore brings a gift back.
    co_await WaitUntil(Game::Utility::NetworkAccess);
    owed = OwedExtras::Load();
    if (const int product = std::exchange(owed.Product, 0); product > 0) {
        owed.Save();
        GrantAsPurchase(product, owed.Code);
    }
}
