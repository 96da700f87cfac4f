#pragma once

#include "shop/offers/game_offer.h"
#include "shop/popups/popup_shortcut.h"

namespace Game::Payment {

/// The shortcut to one offer.
class GameOfferMenu : public Game::Payment::PopupShortcut {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(Game::Payment::GameOffer, Offer, offer)

public:
    /// Opens the panel; one that stands in the shop buys at once.
    Q_INVOKABLE void Call(bool byUser) const;
    void Play(bool show) override;

private:
    void OnEnable() override { Play(CanSelect()); }
};

/// Tells the offers where their shortcuts go in this scene.
class GameOfferScene : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, OfferParent, offerParent)

public:
    static inline Slot<GameOfferScene> Core;

    Q_INVOKABLE static void PersianAcive();

private:
    void OnCreated() override { Core = this; }
};

} // namespace Game::Payment
