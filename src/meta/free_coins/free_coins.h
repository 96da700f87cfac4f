#pragma once

#include "core/timers/time_watch.h"
#include "meta/free_coins/free_settings.h"

/// The panel of three ways to earn coins without paying: a video, the cloud save and the game's Instagram page.
class FreeCoins : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, Panel, panel)
    REFERENCE(FreeSettings, VideoAd, videoAd)
    REFERENCE(FreeSettings, SaveLevels, saveLevels)
    REFERENCE(FreeSettings, Instagram, instagram)
    /// Its one countdown is the video cooldown.
    REFERENCE(Game::Events::TimeWatch, VideoTime, videoTime)
    /// Whether the menu's icon shows.
    PUBLISHED(bool, Icon, icon)
    /// A video cooldown is running.
    PUBLISHED(bool, IsTimer, isTimer)

public:
    static inline Slot<FreeCoins> Core;

    /// Does nothing unless this build shops and the remote configuration allows the panel.
    Q_INVOKABLE void Open();
    /// The bare opening, for the top bar, which has its own condition, sound and event.
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Close();
    void Call(FreeSettings::FreeName row);

private:
    void OnCreated() override { Core = this; }
    void OnStart() override;
    void OnFrame() override;
    void OnPause() override { instaPause_ = true; }

    void Init();
    Task<> InitOnTrustedTime();
    static Task<bool> Reward(int coins);

    static void SetDouble();
    static bool IsDouble();
    static void AddTime();
    void SetVideo(const QString& text, bool active);
    /// Starts the video row over.
    void VideoSetup();
    Task<> OfferVideos();
    /// Offers a video as soon as there is one, and ends when it has gone again.
    Task<> VideoStatus();
    void CheckCooldown();
    /// Waits out the daily quota's rest, or with `endsQuota` false the pause after a video.
    Task<> Cooldown(DateTime end, bool endsQuota);
    /// Counts down the pause that follows every video, when it is under way; true then.
    bool CheckPause();
    Task<> VideoCall();

    void InstagramSetup();
    Task<> InstaCall();

    void GameSavedButton(bool isConnected);
    Task<> GameSaveSetup();
    Task<> GameSaveClick();

    /// The end of today's doubled offer. It does not outlast the run.
    static inline DateTime doubleNow_;
    bool isOpen_ = false;
    /// The game has gone to the background since the Instagram page was opened.
    bool instaPause_ = false;
    Task<> videoOffer_;
    Task<> cooldown_;
    Task<> videoCall_;
    Task<> saveCall_;
};
