/*
 * Fills an ad slot and can keep replacing its ad. Request hides the slot, then turns to one of
 * three sources: an offline game, the mediation network or the second network. Each supplies the
 * texts and the action in click_, and a failed network request goes to RequestTry. enableAd_ says
 * whether the slot is wanted, isReady_ whether it has an ad to show. An answer may arrive after
 * OnDeactive, so enableAd_ is read again before the slot appears.
 */
#include "shop/ads/native_banners.h"

#include "core/utility/device_info.h"
#include "platform/widgets/markup.h"
#include "shop/ads/game_ads.h"
#include "shop/ads/game_banner.h"
#include "shop/ads/mediation.h"
#include "shop/market/store_links.h"
#include "ui/panels/panel_fades.h"

using namespace Platform;

namespace Game::Ads {
namespace {

constexpr auto RetryPause = 2s;
constexpr auto RefreshCheck = 2s;

void Print(const QString& message)
{
    GameAds::Core->Print(message);
}

} // namespace

void NativeBanners::OnCreated()
{
    // Tied to the visibility itself, which in Qt also turns false when a parent is hidden, so the
    // flags fall even without Close.
    connect(BigBanner(), &QQuickItem::visibleChanged, this,
            [this] { GameBanner::IsPauseAds = IsOpen = BigBanner()->isVisible(); });
}

Task<> NativeBanners::Start()
{
    if (!RunStartup())
        co_return;
    co_await Delay(10ms);
    OnActive();
    while (true) {
        co_await Delay(RefreshCheck);
        // A slot without an ad is left to RequestTry. With a NativeRequestTime of 30, an ad is
        // replaced about 30 to 32 s after it appeared.
        if (isReady_) {
            co_await Delay(GameAds::Core->Database.NativeSettings.NativeRequestTime * 1s);
            Request();
        }
    }
}

void NativeBanners::OnActive()
{
    retriesLeft_ = Retries;
    enableAd_ = true;
    Request();
}

void NativeBanners::OnDeactive()
{
    Root()->setVisible(false);
    enableAd_ = false;
    isReady_ = false;
}

Task<> NativeBanners::Request()
{
    Root()->setVisible(false);
    isReady_ = false;
    if (!GameAds::Core->NativeAccess()) {
        retriesLeft_ = Retries;
        co_return;
    }
    if (!enableAd_)
        co_return;

    // Call and Click take a set game for an offline ad, so it must not linger into a network ad.
    gameOffline_.reset();
    if (!Utility::NetworkAccess())
        co_await ShowOffline();
    else if (GameAds::Core->Switches().MediationNativeAd)
        co_await RequestMediation();
    else
        RequestSecondNetwork();
}

Task<> NativeBanners::RequestMediation()
{
    Print("Startup Mediation Zone: " + MediationZoneID());
    Mediation::NativeBanner.SetZone(MediationZoneID());
    if (!co_await Mediation::NativeBanner.Request()) {
        Print("Error " + Mediation::NativeBanner.GetID());
        RequestTry();
        co_return;
    }

    Print("On Response " + Mediation::NativeBanner.GetID());
    // The slot can be destroyed before the network answers, so the callback checks the pointer
    // first.
    const auto fill = [self = QPointer(this)](const NativeAdContent& ad, std::function<void()> press) {
        if (!IsAlive(self))
            return;
        self->Fill(ad);
        self->click_ = std::move(press);
    };
    if (co_await Mediation::NativeBanner.Show({fill}))
        Show();
    else
        RequestTry();
}

void NativeBanners::RequestSecondNetwork()
{
    const QString zone = SecondNetworkZoneID();
    Print("Startup Zone: " + zone);
    const auto loaded = [self = QPointer(this), zone](const NativeAdContent& ad) {
        if (!IsAlive(self))
            return;
        Print("Native ad headline: " + ad.Advertiser);
        self->Fill(ad);
        self->click_ = [zone] { Port<SecondAdsPort>()->RecordNativeClick(zone); };
        self->Show();
    };
    const auto failed = [self = QPointer(this)](const QString& error) {
        if (!IsAlive(self))
            return;
        Print("Error " + error);
        self->RequestTry();
    };
    Port<SecondAdsPort>()->LoadNative(zone, loaded, failed);
}

Task<> NativeBanners::RequestTry()
{
    // Three retries after the first request make four in all, each 2 s after a failure, before the
    // slot stays empty. isTry_ lets only one retry wait at a time.
    if (isFirstShow_ || isTry_ || retriesLeft_ == 0 || !Utility::NetworkAccess())
        co_return;
    isTry_ = true;
    --retriesLeft_;
    co_await Delay(RetryPause);
    // Cleared first, or a failure of the new request could find a retry still pending and stop
    // there.
    isTry_ = false;
    Request();
}

Task<> NativeBanners::ShowOffline()
{
    Print(QString("Offline Mode: ") + (IsOfflineMode() ? "True" : "False"));
    if (!IsOfflineMode())
        co_return;
    retriesLeft_ = Retries;
    gameOffline_ = GameAds::Core->OfflineDatabase.GetGame();
    if (!gameOffline_)
        co_return;

    Fill({.Headline = gameOffline_->Title,
          .Description = gameOffline_->Description,
          .CallToAction = gameOffline_->Button,
          .Icon = gameOffline_->Icon,
          .Image = gameOffline_->Banner});
    click_ = [package = gameOffline_->PackageName] { GameApp::App::Run(package); };
    co_await Delay(300ms);
    // OnDeactive may have come during the delay. Unlike Show, this leaves isFirstShow_ alone, so
    // an offline game does not end the slot's retries.
    isReady_ = enableAd_;
    Root()->setVisible(isReady_);
    Print("OnOpenAd ");
}

void NativeBanners::Fill(const NativeAdContent& ad)
{
    SetTitle(ad.Headline);
    SetDescription(ad.Description);
    SetCallToActionText(Markup::Escape(ad.CallToAction));
    SetIcon(ad.Icon);
    SetLandscapeBanner(StandardAd() ? Sprite() : ad.Image);
}

void NativeBanners::Show()
{
    retriesLeft_ = Retries;
    isReady_ = enableAd_;
    Root()->setVisible(isReady_);
    isFirstShow_ = !RunStartup();
}

bool NativeBanners::IsOfflineMode() const
{
    return GameAds::Core->Database.Settings.OfflineMode && OfflineSupport();
}

void NativeBanners::Call()
{
    if (!isReady_)
        return;
    // An offline game without a picture has nothing to enlarge, so the tap acts as the call to
    // action.
    if (gameOffline_ && gameOffline_->Banner.isEmpty())
        Click();
    else
        Open();
}

void NativeBanners::Open()
{
    BanerAnim()->Play("OpenFrame");
    PanelFades::Open(BigBanner());
}

void NativeBanners::Close()
{
    BanerAnim()->Play("CloseFrame");
    PanelFades::Close(BigBanner());
}

void NativeBanners::Click()
{
    // Only an offline game can be followed without a network.
    if (click_ && (gameOffline_ || Utility::NetworkAccess()))
        click_();
}

void NativeRequestAd::OnEnable()
{
    // RequestAd wins when both are set. With DisableAd alone the slot goes away, and hiding the
    // panel does not bring it back.
    if (RequestAd())
        NativeAd()->OnActive();
    else if (DisableAd())
        NativeAd()->OnDeactive();
}

void NativeRequestAd::OnDisable()
{
    if (RequestAd() && NativeAd())
        NativeAd()->OnDeactive();
}

} // namespace Game::Ads
