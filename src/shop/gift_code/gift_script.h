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
    Q_INVOKABLE Task<> OnGift();

private:
    using Outcome = Game::Payment::Gift::GiftCode::Outcome;

    /// What a gift holds beside its currencies. Each is 0 when it has none.
    struct Extras {
        QString Code;
        int Level = 0;
        int Product = 0;
    };

    /// The service has already struck the code off.
    void OnQuit() override { GrantExtras(); }

    Task<> Redeem(QString typed);
    /// False when the gift holds nothing that the game can give.
    Task<bool> Grant(Outcome gift);
    void GrantExtras();

    Extras owed_;
};
