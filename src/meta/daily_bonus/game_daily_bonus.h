#pragma once

#include "meta/daily_bonus/bonus_rules.h"
#include "meta/daily_bonus/daily_bonus_scriptable.h"
#include "platform/scene/scene_component.h"

/// What one cell of the panel shows.
struct DailyBonusReward {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int day MEMBER Day CONSTANT)
    Q_PROPERTY(QString title MEMBER Title CONSTANT)
    Q_PROPERTY(QString back MEMBER Back CONSTANT)
    Q_PROPERTY(QString chest MEMBER Chest CONSTANT)
    Q_PROPERTY(QVariantList rewards MEMBER Rewards CONSTANT)
    Q_PROPERTY(bool current MEMBER Current CONSTANT)
    Q_PROPERTY(bool success MEMBER Success CONSTANT)
    Q_PROPERTY(bool lock MEMBER Lock CONSTANT)

public:
    int Day = 0;
    QString Title;
    Sprite Back;
    Sprite Chest;
    QVariantList Rewards;
    bool Current = false;
    bool Success = false;
    bool Lock = false;

    bool operator==(const DailyBonusReward&) const = default;
};

/// The panel of one reward a day. The only way out of it is the claim.
class GameDailyBonus : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, Panel, panel)
    /// The `DailyBonusReward` cells of the current week.
    PUBLISHED(QVariantList, Days, days)
    PUBLISHED(QString, DayNumber, dayNumber)
    /// Whether the hand points at the current day.
    PUBLISHED(bool, Hand, hand)
    /// The one claim of this menu visit has been made.
    PUBLISHED(bool, IsWrite, isWrite)

public:
    static inline Slot<GameDailyBonus> Core;

    /// Adds the record's own form to its key's rule.
    static void Guard();
    static bool IsReady();

    /// Opens the panel if a bonus is due.
    void Setup();
    bool IsClosed() const { return isClosed_; }
    /// `Setup`, and the wait for the claim with the back key blocked.
    Task<> ShowUntilClaimed();
    /// For the top bar's badge: opens a bonus that has fallen due since the menu started, or says when the next is.
    Q_INVOKABLE void OpenUser();
    Q_INVOKABLE void GetReward();

private:
    void OnCreated() override;

    static BonusRules::BonusStore Read();
    static void Write(const BonusRules::BonusStore& record);
    /// Starts the player's game day: the video quotas and the level restart are new.
    static void SetResponse();

    DailyBonusReward CellOf(int day, int currentDay) const;
    Task<> OnHand();
    Task<> OnRewardAsync(int day);
    void Close();

    DailyBonusScriptable bonus_;
    bool isClosed_ = false;
};
