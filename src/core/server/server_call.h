#pragma once

#include "core/ports/ads_support.h"
#include "core/server/offer_pack.h"

// The remote configuration. A field's initial value answers when the document lacks it.

using ServerAdsSettings = Game::Ads::AdsSupport;

struct ServerAds {
    bool VideoSupport = true;
    int VideoStartLevel = 1;
    int VideoLimitPlay = 6;
    int VideoLimitHint = 6;
    int VideoLimitHintTimer = 60;
    int VideoLimitPopup = 6;
    int VideoLimitOpenPopup = 0;
    int VideoLimitTimer = 60; ///< Seconds of pause after a rewarded video.
    int VideoLimitFree = 3;
    int VideoLimitFreeTimer = 180;
    bool VideoLuckyPrizeFree = false;
    int VideoCloseShopPopup = 1;
    bool BannerSupport = true;
    int BannerStartLevel = 10;
    int BannerLimitNumber = 2;
    ServerAdsSettings AdsSupport;

    JSON_RECORD(ServerAds, VideoSupport, VideoStartLevel, VideoLimitPlay, VideoLimitHint, VideoLimitHintTimer,
                VideoLimitPopup, VideoLimitOpenPopup, VideoLimitTimer, VideoLimitFree, VideoLimitFreeTimer,
                VideoLuckyPrizeFree, VideoCloseShopPopup, BannerSupport, BannerStartLevel, BannerLimitNumber,
                AdsSupport)
};

struct ServerShop {
    QString Id;
    bool UnlockedShop = false;
    bool StarterShopPack = false;
    bool ZarinpalInAppSupport = false;
    bool BazaarInAppSupport = false;
    bool MyketInAppSupport = false;
    std::vector<int> Discount;
    int DiscountParse = 0; ///< The discount's end, a Persian yyyymmdd; none below 10.
    QString DiscountName;
    Game::Payment::OfferPack Offers;

    JSON_RECORD(ServerShop, Id, UnlockedShop, StarterShopPack, ZarinpalInAppSupport, BazaarInAppSupport,
                MyketInAppSupport, Discount, DiscountParse, DiscountName, Offers)
};

struct ServerMessageBox {
    QString Callback;
    int Scale = 0;
    QString Title;
    QString LightText;
    QString DarkText;
    QString File; ///< The name of a text file, and after loading its text.
    QString Button1;
    QString Button2;
    QString Event; ///< The link behind the first button.
    QString DateId;
    QString DateEnded;
    int Replay = 0; ///< Checks after which the message may show again.

    JSON_RECORD(ServerMessageBox, Callback, Scale, Title, LightText, DarkText, File, Button1, Button2, Event,
                DateId, DateEnded, Replay)
};

struct ServerSpinner {
    int GoldenTimer = 360;

    JSON_RECORD(ServerSpinner, GoldenTimer)
};

struct ServerSettings {
    bool ForceUpdate = false;
    bool NewLevels = false;
    bool FreeCoinsSupport = true;

    JSON_RECORD(ServerSettings, ForceUpdate, NewLevels, FreeCoinsSupport)
};

/// The settings for one band of app versions.
struct ServerEventBox {
    bool Enabled = false; ///< Of the message.
    QString Version;
    QString ShareTEXT;
    QString ShareURL;
    ServerMessageBox Dialog;
    ServerAds Ads;
    ServerShop Shop;
    ServerSpinner Spinner;
    ServerSettings Settings;

    JSON_RECORD(ServerEventBox, Enabled, Version, ShareTEXT, ShareURL, Dialog, Ads, Shop, Spinner, Settings)
};

struct ServerCALL {
    ServerEventBox Old; ///< For apps older than `New.Version`.
    ServerEventBox New;
    bool Offline = false; ///< This is the copy that ships with the game.
    bool IsNew = false;

    const ServerEventBox& Active() const { return IsNew ? New : Old; }

    JSON_RECORD(ServerCALL, Old, New)
};
