#pragma once

#include "platform/time/wait.h"

#include <QString>

namespace Game::Ads {

/// The request and show of full-screen ads, one at a time. A running cycle keeps its object alive.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
public:
    enum class VideoSupport { Never, Always, HalfTheTime };

    /// How long a request that showed nothing keeps others out.
    static constexpr auto TIMEOUT = 25s;

    QString PAGE_ZONE;
    QString PAUSE_ZONE;
    VideoSupport VIDEO_SUPPORT = VideoSupport::Never;
    QString VIDEO_PAGE_ZONE;
    QString VIDEO_PAUSE_ZONE;

    /// With `pause`, notes that the game goes to the background. Otherwise shows an ad: between levels when
    /// `away` is zero, and else only if the game was in the background for that long.
    Task<> Request(bool pause, Seconds away);

private:
    QString ChooseZone(bool pause) const;
    Task<> RequestAds(bool pause);
    Task<> Show();

    Seconds pauseTimer_{};
    bool waitRequest_ = false;
};

} // namespace Game::Ads
