#pragma once

#include "core/hub/game_types.h"
#include "platform/scene/scene_component.h"

/// One of the five hint buttons: its lock, its price or stock, and its press.
class HintButton : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    enum HintType { Letter, Erase, Blast, Word, Free };
    Q_ENUM(HintType)

    PUBLISHED(HintType, Hint, hint, Letter)
    PUBLISHED(bool, Locked, locked, true)
    /// For trying a hint out: every press is free, and no badge shows.
    PUBLISHED(bool, Test, test)
    /// The campaign level that unlocks it; 0 for none.
    PUBLISHED(int, UnlockLevel, unlockLevel)
    /// The price; 0 when the button has no badge.
    PUBLISHED(int, CoinsNumber, coinsNumber)
    /// The free hints owned, which the badge shows in place of the price.
    PUBLISHED(int, FreeUse, freeUse)

public:
    Q_INVOKABLE void Call();
    /// Says what the hint does.
    Q_INVOKABLE void PickName() const;

private:
    void OnStart() override;

    CurrencyType Kind() const;
    void Setup();
};
