/*
 * Holds the ad switches that AdsPort::SetAdsManager takes, all off by default; a new one must also
 * be named in JSON_RECORD to be part of the record.
 */
#pragma once

#include "platform/data/json.h"

namespace Game::Ads {

/// Which network serves which kind of ad.
struct AdsSupport {
    bool RandomRewardingAd = false;
    bool MediationRewardingAd = false;
    bool MediationInterstitialAd = false;
    bool MediationVideoInterstitialAd = false;
    bool MediationRandomInterstitialAd = false;
    bool MediationNativeAd = false;

    JSON_RECORD(AdsSupport, RandomRewardingAd, MediationRewardingAd, MediationInterstitialAd,
                MediationVideoInterstitialAd, MediationRandomInterstitialAd, MediationNativeAd)
};

} // namespace Game::Ads
