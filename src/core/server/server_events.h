#pragma once

#include "core/events/game_events.h"
#include "core/server/server_call.h"
#include "core/time/date_time.h"
#include "platform/scene/scene_component.h"

/// The remote configuration: keeps trying for the store's online document, and answers from whatever is installed,
/// or from the defaults. It is reached through `GameCenter::Server`; the static members need no instance.
class ServerEvents : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneComponent::SceneComponent;

    /// The analytics gateway: tags the event with the player's level. The clue row is not sent.
    static void SendEvents(GA_EventType type, const QString& eventName, int rows = 0);

    /// True when the device is offline, after telling the player so.
    static bool NoAllInternet();
    /// Raises or lowers the busy curtain.
    static void IsLoad(bool on);
    static bool InternetAccess();

    /// The game's folder on the content servers.
    static QString GameName() { return "velmorinta"; }
    static QString GameEmail();
    /// The access value of purchase reports.
    static QString Hash();
    /// Both mirrors' addresses of a file in the game's folder.
    static QStringList GetUrl(const QString& name);
    /// The name of this store's document.
    static QString GetName();

    /// Set by the level screen: the next `FastSetup` loads again.
    bool InstallFastSetup = false;

    Task<> Setup();
    void FastSetup();
    /// Counts a check of the server's message, and shows the message when it is due.
    void Dialog();

    const std::optional<ServerCALL>& ServerLOG() const { return serverLog_; }
    const ServerEventBox& EventAccess() const;

    static DateTime GetVideoDateLimit();
    static bool GetVideoLimitAccessForPremium();
    static void SetVideoLimitAccessForPremium();
    static void SetVideoAdsLimitTimer();

    bool VideoAdsAccess() const;
    bool VideoAdsActive() const;
    bool VideoAdsLimit() const;
    bool IsVideoAdsLimitTimer() const;
    bool VideoAdsPopup() const;
    int VideoAdsOepnPopup() const;
    int VideoLimitFree() const;
    int VideoAdsFreeTimer() const;
    bool VideoLuckyPrizeFree() const;
    int BannerAdsLevel() const;
    int BannerAdsLimit() const { return EventAccess().Ads.BannerLimitNumber; }
    bool BannerAdsAccess() const;
    int ShopVideoAdsLimit() const { return EventAccess().Ads.VideoCloseShopPopup; }

    bool ShopAccess() const { return EventAccess().Shop.UnlockedShop; }
    bool StarterShopPack() const { return EventAccess().Shop.StarterShopPack; }
    bool ZarinpalAccess() const { return EventAccess().Shop.ZarinpalInAppSupport; }
    bool BazaarAccess() const { return EventAccess().Shop.BazaarInAppSupport; }
    bool MyketAccess() const { return EventAccess().Shop.MyketInAppSupport; }
    std::vector<int> ShopDiscount() const { return EventAccess().Shop.Discount; }
    QString ShopDiscountName() const { return EventAccess().Shop.DiscountName; }
    /// The discount's end; the device's present time when there is none.
    DateTime DiscountDate() const;
    Game::Payment::OfferPack Offers() const { return EventAccess().Shop.Offers; }

    bool ReadyUpdate() const;
    bool ReadyNewLevels() const;
    int GoldenSpinner() const;
    bool FreeCoinsSupport() const { return EventAccess().Settings.FreeCoinsSupport; }
    QString ShareTEXT() const { return EventAccess().ShareTEXT; }
    QString ShareURL() const { return EventAccess().ShareURL; }

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    Task<> InternetChecking();
    void Install(std::optional<ServerCALL> document);
    bool HasOnlineDocument() const { return serverLog_ && !serverLog_->Offline; }
    bool IsOutdated() const;

    /// The frame clock's real time at the last rewarded video.
    static inline std::optional<Seconds> videoAdsLimitTimer_;
    std::optional<ServerCALL> serverLog_;
};
