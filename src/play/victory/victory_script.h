#pragma once

#include "play/victory/voice_manager.h"

/// The panel that ends a level or a round of the word guess, and leads on from it.
class VictoryScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(bool, Star, star)
    PUBLISHED(bool, Puzzle, puzzle)
    /// The letters that a story level has collected.
    PUBLISHED(QStringList, Letters, letters)
    /// The fanfare above the panel; a lost round has none.
    PUBLISHED(bool, VictoryBanner, victoryBanner)

    // The word guess's result.
    PUBLISHED(bool, DailyPasswordShow, dailyPasswordShow)
    PUBLISHED(bool, DailyPasswordWon, dailyPasswordWon)
    PUBLISHED(QString, DailyPasswordAnswer, dailyPasswordAnswer)

    // The coins offered for a video.
    PUBLISHED(bool, LevelVideoAd, levelVideoAd)
    PUBLISHED(QString, LevelVideoNumber, levelVideoNumber)

    REFERENCE(QQuickItem, VictoryPanel, victoryPanel)
    /// Stands in for the panel with the English content.
    REFERENCE(QQuickItem, VictoryBannerEnglish, victoryBannerEnglish)
    REFERENCE(VoiceManager, Voice, voice)

public:
    static inline Slot<VictoryScript> Core;

    void Init(bool star, bool puzzle, const QStringList& letters);
    void HidePanel();

    Q_INVOKABLE void LevelVideo();
    Q_INVOKABLE void MenuGame();

private:
    void OnCreated() override { Core = this; }

    Task<> OfferVideo();
    Task<> WatchVideo();

    int levelCoins_ = 0;
    Task<> video_;
};
