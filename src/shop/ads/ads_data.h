#pragma once

#include "core/hub/market_type.h"
#include "platform/data/json.h"

namespace Game::Ads {

struct ZoneAdSettings {
    QString Zone;
    GameApp::MarketType Market = GameApp::MarketType::GooglePlay;

    JSON_RECORD(ZoneAdSettings, Zone, Market)
};

/// The zones of one network.
struct AppSettings {
    std::vector<ZoneAdSettings> VideoZones;
    QString InterstitialPageZone;
    QString InterstitialPauseZone;
    QString VideoInterstitialPageZone;
    QString VideoInterstitialPauseZone;
    int InterstitialPauseTime = 10; ///< Seconds in the background after which a return shows an ad.
    int NativeRequestTime = 50;     ///< Seconds for which a native ad stays.

    /// Empty when the network serves no videos in that store.
    QString VideoZone(GameApp::MarketType market) const
    {
        const auto found = std::ranges::find(VideoZones, market, &ZoneAdSettings::Market);
        return found == VideoZones.end() ? QString() : found->Zone;
    }

    JSON_RECORD(AppSettings, VideoZones, InterstitialPageZone, InterstitialPauseZone, VideoInterstitialPageZone,
                VideoInterstitialPauseZone, InterstitialPauseTime, NativeRequestTime)
};

struct AdsSettings {
    bool Debug = false;
    bool VideoRewardingSupport = true;
    bool InterstitialSupport = true;
    bool NativeSupport = true;
    bool OfflineMode = false; ///< Native slots may show our other games while the device is offline.

    JSON_RECORD(AdsSettings, Debug, VideoRewardingSupport, InterstitialSupport, NativeSupport, OfflineMode)
};

/// The table "AdsData". The second network's key is the setting "AdsKey".
struct AdsData {
    AppSettings MediationSettings;
    AppSettings NativeSettings;
    AppSettings SecondNetworkSettings;
    AdsSettings Settings;

    JSON_RECORD(AdsData, MediationSettings, NativeSettings, SecondNetworkSettings, Settings)
};

} // namespace Game::Ads
