#pragma once

#include "platform/scene/scene_component.h"

/// Knows every reminder that brings the player back. They are written in Persian, so other devices get none.
class NotificationCall : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Slot<NotificationCall> Core;

    /// Tomorrow's bonus.
    static void DailyBonus();
    /// The end of the wheel's rest.
    static void SpinnerTimer(int seconds);
    static void SpinnerTimerCancel();
    /// The end of the bank's doubling, and its last day.
    static void PiggyBank();
    /// The next word guess, at the device's midnight.
    static void DailyChallenge();
    /// A newer version is announced only while the player is away.
    static void UpdateNotification(bool pause);

    static QString GetEmoji(const QString& text);
    /// Puts a random emoji before the text.
    static QString GetRandomEmoji(const QString& text);

private:
    void OnCreated() override;
    void OnStart() override;
    void OnPause() override { UpdateNotification(true); }
    void OnResume() override { UpdateNotification(false); }
    void OnQuit() override;

    /// Every start puts the two calls to an absent player off again.
    Task<> LongDaySend();
};
