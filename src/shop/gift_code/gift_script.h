#pragma once

#include "platform/scene/scene_component.h"

namespace Game::Payment::Gift::GiftCode {
struct Outcome;
} // namespace Game::Payment::Gift::GiftCode

/// The menu's gift-code dialog. A code may give currencies, a jump to a level and a product of the shop.
class GiftScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Adds the check of the owed extras' record to the store's rules.
    static void Guard();

    Q_INVOKABLE Task<> OnGift();

private:
    using Outcome = Game::Payment::Gift::GiftCode::Outcome;

    void OnStart() override { GrantExtras(); }

    Task<> Redeem(QString typed);
    /// False when the gift holds nothing that the game can give.
    Task<bool> Grant(Outcome gift);
    /// Gives the jump and the product that are still owed, also from an earlier run.
    Task<> GrantExtras();
};
