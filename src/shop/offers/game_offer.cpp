/*
 * Drives the panel of one offer, from its countdowns to its price and its shortcut in the menu.
 * Setup fills the panel and sets the countdown to the begin; BeginDateCallback opens the sale and
 * sets the countdown to the finish; FinishDateCallback ends it and hides the shortcut. IsOnSale
 * combines that state with the pack's own limits, and Pay hands the offer to GameOfferManager.
 */
#include "shop/offers/game_offer.h"

#include "core/time/game_time.h"
#include "core/utility/text_tools.h"
#include "platform/scene/items.h"
#include "platform/widgets/markup.h"
#include "shop/ads/game_banner.h"
#include "shop/catalogue/sku_loader.h"
#include "shop/offers/game_offer_manager.h"
#include "shop/offers/game_offer_menu.h"
#include "shop/offers/offer_schedule.h"
#include "ui/panels/panel_fades.h"

namespace Game::Payment {
namespace {

constexpr qint64 HighestTokenPrice = 999;

// The values are the indexes of the two countdowns in Time().
enum Countdown { ToBegin, ToFinish };

OfferSchedule::Window CurrentWindow(const OfferPack& offer)
{
    // With no window for the present time, both dates are those of a default Window.
    return OfferSchedule::WindowOf(offer, Utility::TimeNow()).value_or(OfferSchedule::Window());
}

} // namespace

void GameOffer::OnCreated()
{
    // Tied to visibility, so the banner's pause follows the panel whichever way it is shown or
    // hidden.
    connect(MenuPanel(), &QQuickItem::visibleChanged, this,
            [this] { Ads::GameBanner::IsPauseAds = IsOpenPanel(); });
}

bool GameOffer::IsClosed() const
{
    // Asked afresh, since the catalogue may arrive after the panel was built.
    const std::optional<SKULoader::SkuInfo> sku = SKULoader::FindSKU(Pack.ProductId);
    // Once closed, the offer stays closed for this object's life. A price of 999 closes it and
    // 1000 does not; with no catalogue record the last answer stands.
    isClosed_ |= sku && sku->Price <= HighestTokenPrice;
    return isClosed_;
}

bool GameOffer::IsOnSale() const
{
    return Pack.Active && CanUsing && !IsClosed() && isBeginDate_ && OfferProducts::GetMultipleUse(Pack);
}

Events::TimeWatchSettings& GameOffer::FinishCountdown() const
{
    return Time()->Settings(ToFinish);
}

void GameOffer::Setup()
{
    ShowGoods();
    // The begin may start a new count of purchases, so it comes before that is shown.
    Time()->Setup(ToBegin, CurrentWindow(Pack).Begin);

    const int limit = Pack.Settings.MultipleUse;
    SetCanPay(!IsClosed() && OfferProducts::GetMultipleUse(Pack));
    // A limit of 0 leaves the counter empty.
    SetPayCounter(limit > 0 ? Game::Utility::CountText(OfferProducts::GetPaysNumber(Pack), limit) : QString());
    if (!Pack.Active)
        OnDisplay(false);
}

void GameOffer::ShowGoods()
{
    // The catalogue's title and price win over those of the pack, which serve until a record is
    // there.
    const std::optional<SKULoader::SkuInfo> sku = SKULoader::FindSKU(Pack.ProductId);
    SetTitle(Platform::Markup::Escape(sku ? sku->Title : Pack.Title));
    SetPrice(Utility::FormatNumberWithCommas(sku ? sku->Price : Pack.Price));
    SetDiscountTitle(Pack.DiscountTitle);
    SetBanner(Pack.BannerTexture);
    SetIcon(Pack.IconTexture);

    const MyGame::Purchases& goods = Pack.Currency;
    SetCoins(goods.Coins);
    SetItems({goods.Letter, goods.Erase, goods.Blast, goods.Word, goods.Rings});
}

void GameOffer::BeginDateCallback()
{
    OfferProducts::SetDate(Pack);
    isBeginDate_ = true;
    Time()->Setup(ToFinish, CurrentWindow(Pack).Finish);
}

void GameOffer::FinishDateCallback()
{
    isBeginDate_ = false;
    Close();
    OnDisplay(false);
}

void GameOffer::Open()
{
    PanelFades::Open(MenuPanel());
    Panel()->Play("BankShow");
    Setup();
    OfferProducts::SendEvents("Open");
}

void GameOffer::Close()
{
    // FinishDateCallback calls this whether or not the panel is open, so a closed one must not
    // play its hiding again.
    if (!IsOpenPanel())
        return;
    Panel()->Play("BankHide");
    PanelFades::Close(MenuPanel());
}

void GameOffer::OfferClose()
{
    Setup();
    Close();
}

void GameOffer::Pay() const
{
    GameOfferManager::Call(*this);
}

void GameOffer::CoppyMenuIcon(QQuickItem* parent)
{
    // The earlier copy goes first, so that a repeated call does not leave two shortcuts.
    Destroy(menuSortcutClone_.Get());
    menuSortcutClone_ = Instantiate<GameOfferMenu>(MenuSortcut(), parent);
}

void GameOffer::OnDisplay(bool active, bool force) const
{
    // For an inactive pack the caller's wishes do not count: Display gets false for active and
    // true for force.
    if (menuSortcutClone_)
        menuSortcutClone_->Display(active && Pack.Active, force || !Pack.Active);
}

} // namespace Game::Payment
