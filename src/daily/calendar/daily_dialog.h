#pragma once

#include "platform/scene/scene_component.h"

namespace NewGame::DailyGame::DailyGame {

/// Offers a locked day for coins or for a video.
class DailyDialog : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Title, title)
    PUBLISHED(QString, Text, text)
    PUBLISHED(int, Coins, coins)
    PUBLISHED(bool, VideoAd, videoAd)

public:
    void Open(const QString& date, int price, bool offersVideo);

    Q_INVOKABLE void Call() { Answer(true); }
    Q_INVOKABLE void VideoCall() { Answer(false); }
    Q_INVOKABLE void Close();

signals:
    /// At most once for each opening.
    void unlockChosen(bool byCoins);

private:
    void Answer(bool byCoins);

    /// The buttons can still be hit while the panel fades, and a second tap must not pay again.
    bool isClosing_ = false;
};

} // namespace NewGame::DailyGame::DailyGame
