#pragma once

#include "play/effects/effect_cell.h"
#include "ui/currency/owed_coins.h"
#include "ui/effects/icon_script.h"

/// Flies things across the screen. Each sequence can be awaited; its flag says the same to those who did not start
/// it.
class GameEffect : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQmlComponent, Block, block)
    REFERENCE(QQmlComponent, Rings, rings)
    REFERENCE(QQmlComponent, Blast, blast)
    REFERENCE(QQuickItem, BlockParent, blockParent)
    REFERENCE(EffectPiece, HintHand, hintHand)
    REFERENCE(EffectPiece, ChestBox, chestBox)

    // Each of these plays when it is reactivated, and its centre is where its hint's icons start.
    REFERENCE(QQuickItem, BlastEffect, blastEffect)
    REFERENCE(QQuickItem, EraserEffect, eraserEffect)
    REFERENCE(QQuickItem, GiftEffect, giftEffect)

    PUBLISHED(bool, ScreenLocked, screenLocked)
    PUBLISHED(bool, EqualBlockFinish, equalBlockFinish)
    PUBLISHED(bool, HintHandFinish, hintHandFinish)
    PUBLISHED(bool, ChestMove, chestMove)
    PUBLISHED(bool, EqualHintsFinish, equalHintsFinish)

public:
    static inline Slot<GameEffect> Core;

    Task<> EqualBlocks(std::vector<SharedLetter> letters);
    Task<> HintByHand(EffectCell cell);
    /// Hides a cell's chest marker and flies the chest onto it; the marker shows again just after the task has
    /// ended.
    Task<> PickChest(QPointer<QQuickItem> chest);
    /// One icon or ring from `position` into each cell, `delay` apart.
    Task<> EqualHints(std::vector<EffectCell> cells, Sprite icon, QPointF position, Seconds delay = {},
                      QString spawnClip = {}, bool rings = false);
    /// Sweeps the word hint's icon from one cell to another.
    Task<> IconEqual(QQuickItem* from, Sprite icon, QQuickItem* to);

    Q_INVOKABLE void LockScreen(bool active) { SetScreenLocked(active); }

    // Coins start at the size of `scale` and are credited exactly once, even when there is no screen to fly over.

    /// One coin from each place; with `coins`, each adds 1 to the balance.
    static Task<> CollectCoins(const std::vector<QQuickItem*>& positions, QQuickItem* to, QQuickItem* scale,
                               bool coins);
    /// Two coins, of which the first carries the whole amount.
    static Task<> CollectCoins(QQuickItem* from, QQuickItem* to, QQuickItem* scale, int coins,
                               QQuickItem* effect = nullptr);
    /// The same, for coins that were won some time before they can fly.
    static Task<> CollectCoins(QQuickItem* from, QQuickItem* to, QQuickItem* scale,
                               std::unique_ptr<OwedCoins> coins, QQuickItem* effect = nullptr);

private:
    void OnCreated() override { Core = this; }

    BlockEffect* GenerateRow(const SharedLetter& letter) const;
    IconScript* GenerateEffect(QQmlComponent* source, const Sprite& icon, QPointF position, QQuickItem* size) const;

    Task<> FlyTile(SharedLetter letter, bool sounds);
    Task<> FlyHint(IconScript* icon, EffectCell cell, bool sounds);
    Task<> FlyRing(IconScript* ring, EffectCell cell);
    Task<> Dissolve(IconScript* icon, EffectCell cell, bool sounds);
    Task<> SettleChest(QPointer<QQuickItem> chest);
};
