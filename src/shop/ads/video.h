#pragma once

#include "core/ports/ads_port.h"
#include "shop/ads/video_limit.h"

namespace Game::Ads {

class AdsListener;

enum class VideoOutcome { Failed = -1, Closed = 0, Watched = 1 };

/// One play of a rewarded video, with as many tries as the player asks for.
class Video : public QObject {
public:
    static constexpr auto REQUEST_TRY_TIME = 50s;

    /// Starts with the default limit, whose counts the first video of a day deletes.
    Video();

    VideoLimit VideoAdLimit;
    QString ZoneId;
    /// The second network serves this play; the mediation network when null.
    AdsListener* SecondNetwork = nullptr;
    AdsPort::VideoPrompts Prompts;

    /// True when the video was watched to the end.
    Task<bool> Play();
    /// The player's answer to the open question: above 0 to try again.
    void ConfirmDialog(int id) { isConfirm_ = id; }

private:
    Task<VideoOutcome> Watch();
    Task<VideoOutcome> WatchMediation();
    Task<> Request(std::shared_ptr<std::optional<bool>> hasAd);
    Task<bool> Failed();
    Task<bool> Try();
    Task<bool> Dialog(QString text, QString button);
    void SetBusy(bool isBusy) const;
    void Tell(const QString& text) const;

    std::optional<int> isConfirm_;
};

} // namespace Game::Ads
