#pragma once

#include "meta/wheel/spinners.h"
#include "meta/wheel/wheel_disc.h"
#include "meta/wheel/wheel_prizes.h"
#include "platform/scene/scene_component.h"
#include "platform/widgets/animator.h"

/// One wheel that can be spun, in its panel. The sector on which it stops is the prize.
class SpinScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, Panel, panel)
    /// The pointer's states, "ArrowRight" and "ArrowLeft".
    REFERENCE(Animator, TurnAnimation, turnAnimation)
    PUBLISHED(bool, AllowTurn, allowTurn, true)
    PUBLISHED(bool, RestartAfterCompleted, restartAfterCompleted, true)
    PUBLISHED(QString, WheelSound, wheelSound)
    PUBLISHED(QString, WinSound, winSound)

    /// A `RewardLine` for each sector.
    PUBLISHED(QVariantList, RewardsAfter, rewardsAfter)
    /// The disc's angle, counter-clockwise.
    PUBLISHED(double, WheelAxisNumber, wheelAxisNumber)
    /// How many times faster than usual the pointer swings.
    PUBLISHED(double, TurnSpeed, turnSpeed, 1)
    /// No spin has been asked for since the wheel was set up, so its buttons work.
    PUBLISHED(bool, IsArmed, isArmed, true)
    PUBLISHED(bool, SpinUnlocked, spinUnlocked, true)
    /// The next spin costs a video.
    PUBLISHED(bool, VideoAd, videoAd)
    /// The prize under the pointer is lit.
    PUBLISHED(bool, FastEvent, fastEvent)

public:
    Spinners::SpinnerType Mode = Spinners::SpinnerType::Normal;
    std::function<void(Spinners::SpinnerType mode, const CurrencyGame& prize)> RewardCallback;

    void SetRewards(std::vector<CurrencyGame> rewards);
    /// Unlocks the wheel, with this many spins before it asks for videos.
    void AllowSpins(int freeSpin);
    /// Arms the wheel again after a spin.
    void Setup();

    /// Ends when the wheel is at rest again, or at once when it cannot be spun now.
    Q_INVOKABLE Task<> Spin();
    Q_INVOKABLE void Close();

signals:
    void startEvent();

private:
    void OnStart() override;

    Task<> SpinNow();
    void WheelArrow();
    Task<> WheelReward();
    static void PlaySounds(const QString& clip);

    std::vector<CurrencyGame> rewards_;
    WheelDisc disc_;
    int freeSpin_ = 1;
    int freeSpinCounter_ = 0;
};
