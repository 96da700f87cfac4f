#pragma once

#include "platform/scene/scene_component.h"
#include "platform/widgets/animator.h"

/// A widget that shows the coin balance and on which coins can land.
class CoinPack : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    /// This is the screen's own counter, not that of a panel.
    PUBLISHED(bool, IsNormalMenu, normalMenu)
    PUBLISHED(int, Coins, coins)
    PUBLISHED(bool, HasOffer, hasOffer)
    /// The discount badge is shown.
    PUBLISHED(bool, Offer, offer)
    PUBLISHED(QString, OfferTimer, offerTimer)
    REFERENCE(QQuickItem, Icon, icon)
    REFERENCE(Animator, IconAnimator, iconAnimator)
    /// Plays each time it is reactivated.
    REFERENCE(QQuickItem, Effect, effect)

public:
    static inline Slot<CoinPack> Normal;

    /// Every widget shows the same number, so that one beneath a window is right when that closes.
    static void ShowOnAll(int coins);

    /// An empty text hides the badge; any other leaves it as it is.
    void SetTimer(const QString& timer);

private:
    void OnCreated() override;
    void OnDestroy() override;
};
