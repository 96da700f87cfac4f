#pragma once

#include "platform/scene/scene_component.h"
#include "ui/currency/coin_pack.h"
#include "ui/reward/reward_box.h"

/// A reward that the window shows, with its position in the request.
struct RewardLine {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int position MEMBER Position CONSTANT)
    Q_PROPERTY(QString icon MEMBER Icon CONSTANT)
    Q_PROPERTY(QString amount MEMBER Amount CONSTANT)

public:
    int Position = 0;
    Sprite Icon;
    QString Amount;

    bool operator==(const RewardLine&) const = default;
};

/// The window that reveals what the player has won, step by step. The back key does not close it.
class DialogReward : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Background, background)
    /// Lists of `RewardLine`.
    PUBLISHED(QVariantList, BigRewards, bigRewards)
    PUBLISHED(QVariantList, OtherRewards, otherRewards)
    /// How many lines there will be, so that the layout holds still while they appear.
    PUBLISHED(int, BigCount, bigCount)
    PUBLISHED(int, OtherCount, otherCount)
    PUBLISHED(QString, Text, text)
    /// The word on the ribbon; empty where the text begins with it, which then is not said twice.
    PUBLISHED(QString, Banner, banner)
    PUBLISHED(QString, VerifyText, verifyText)
    PUBLISHED(bool, IsVerifyShown, isVerifyShown)
    PUBLISHED(QString, OpenClip, openClip)
    PUBLISHED(QString, ButtonClip, buttonClip)
    REFERENCE(QQuickItem, FirstIcon, firstIcon)
    REFERENCE(CoinPack, Coins, coins)

public:
    static inline Slot<DialogReward> Core;

    void Show(RewardBox request);
    /// Only the first confirmation of a showing counts.
    Q_INVOKABLE void Confirm();

private:
    void OnCreated() override { Core = this; }
    Task<> Reveal(RewardBox request);

    std::optional<RewardBox> unanswered_;
    Task<> reveal_;
};
