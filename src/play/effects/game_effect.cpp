/*
 * Runs the flights of tiles, icons, rings, coins and the chest as coroutines. The sequences for
 * tiles and hints start a flight for each living cell, then await them all before they raise their
 * finish flag and unlock the screen. A target letter is hidden before its flight and shown again
 * on landing. Cells can vanish during a wait, so their callbacks go through the two guarded
 * helpers below.
 */
#include "play/effects/game_effect.h"

#include "ui/currency/coin_flights.h"
#include "ui/effects/do_move.h"
#include "ui/sound/game_sound.h"

namespace {

// `Item` turns null when the cell is destroyed, and the callback is then skipped.
void ShowLetter(const EffectCell& cell, bool shown)
{
    if (cell.Item)
        cell.ShowLetter(shown);
}

void PlayConfirm(const EffectCell& cell)
{
    if (cell.Item)
        cell.PlayConfirm();
}

} // namespace

Task<> GameEffect::EqualBlocks(std::vector<SharedLetter> letters)
{
    LockScreen(true);
    SetEqualBlockFinish(false);

    std::vector<Task<>> flights;
    for (const SharedLetter& letter : letters) {
        // Only the first flight started carries the sound. If the first of three letters has lost
        // its cell, the second one sounds.
        if (letter.From && letter.To.Item)
            flights.push_back(FlyTile(letter, flights.empty()));
    }
    // The flights are already running side by side, so awaiting them in turn takes only as long as
    // the slowest.
    for (const Task<>& flight : flights)
        co_await flight;

    SetEqualBlockFinish(true);
    LockScreen(false);
}

Task<> GameEffect::HintByHand(EffectCell cell)
{
    SetHintHandFinish(false);
    // Hidden first, so that the letter appears only when the hand has played for half a second.
    ShowLetter(cell, false);
    SetCentre(HintHand(), CentreOf(cell.Item));
    HintHand()->FitTo(cell.Item);
    Reactivate(HintHand());
    co_await GameDelay(0.5s);

    ShowLetter(cell, true);
    PlayConfirm(cell);
    SetHintHandFinish(true);
}

Task<> GameEffect::PickChest(QPointer<QQuickItem> chest)
{
    LockScreen(true);
    SetChestMove(false);
    // The shared `ChestBox` stands in for the marker until `SettleChest` swaps them back.
    chest->setVisible(false);
    ChestBox()->setVisible(true);
    ChestBox()->Play("LetterBlock_Startup2");
    GameSound::PlaySFX(SoundPlayer::CHEST_PICK);
    co_await DOMove::Normal(ChestBox(), chest, 1000ms, 0.85s, 0.35);

    SetChestMove(true);
    LockScreen(false);
    // Not awaited, so the screen is already unlocked while the chest plays its last 300 ms.
    SettleChest(chest);
}

Task<> GameEffect::EqualHints(std::vector<EffectCell> cells, Sprite icon, QPointF position, Seconds delay,
                              QString spawnClip, bool rings)
{
    LockScreen(true);
    SetEqualHintsFinish(false);

    std::vector<Task<>> flights;
    for (const EffectCell& cell : cells) {
        // A cell that has gone costs neither a sound nor a pause.
        if (!cell.Item)
            continue;
        if (!spawnClip.isEmpty())
            GameSound::PlaySFX(spawnClip);
        ShowLetter(cell, false);
        IconScript* copy = GenerateEffect(rings ? Rings() : Blast(), icon, position, cell.Item);
        // Icons that land together make one sound between them.
        flights.push_back(rings ? FlyRing(copy, cell) : FlyHint(copy, cell, delay > 0s || flights.empty()));
        // The pause follows each icon, the last one too. Three cells at 0.1 s launch at about 0,
        // 0.1 and 0.2 s, and the icons already launched keep flying meanwhile.
        if (delay > 0s)
            co_await Delay(delay);
    }
    for (const Task<>& flight : flights)
        co_await flight;

    SetEqualHintsFinish(true);
    LockScreen(false);
}

Task<> GameEffect::IconEqual(QQuickItem* from, Sprite icon, QQuickItem* to)
{
    IconScript* copy = GenerateEffect(Rings(), icon, CentreOf(from), to);
    co_await DOMove::Special(copy, to, 80ms, 1s, 1);
    Destroy(copy);
}

Task<> GameEffect::CollectCoins(const std::vector<QQuickItem*>& positions, QQuickItem* to, QQuickItem* scale,
                                bool coins)
{
    std::vector<CoinFlights::Launch> launches;
    launches.reserve(positions.size());
    // Without `coins` each launch carries a null amount, so the flight is only for show.
    for (QQuickItem* position : positions)
        launches.push_back({position, coins ? std::make_unique<OwedCoins>(1) : nullptr});
    return CoinFlights::OneByOne(std::move(launches), to, scale);
}

Task<> GameEffect::CollectCoins(QQuickItem* from, QQuickItem* to, QQuickItem* scale, int coins, QQuickItem* effect)
{
    return CollectCoins(from, to, scale, std::make_unique<OwedCoins>(coins), effect);
}

Task<> GameEffect::CollectCoins(QQuickItem* from, QQuickItem* to, QQuickItem* scale,
                                std::unique_ptr<OwedCoins> coins, QQuickItem* effect)
{
    return CoinFlights::Reward(from, to, scale, std::move(coins), effect);
}

BlockEffect* GameEffect::GenerateRow(const SharedLetter& letter) const
{
    auto* tile = GeneratePiece<BlockEffect>(Block(), CentreOf(letter.From), BlockParent());
    tile->SetLetter(letter.Letter);
    tile->FitTo(letter.From);
    return tile;
}

IconScript* GameEffect::GenerateEffect(QQmlComponent* source, const Sprite& icon, QPointF position,
                                       QQuickItem* size) const
{
    auto* copy = GeneratePiece<IconScript>(source, position, BlockParent());
    copy->SetIcon(icon, 0);
    copy->FitTo(size);
    return copy;
}

// `letter` is taken by value because the coroutine needs its own copy across the waits.
Task<> GameEffect::FlyTile(SharedLetter letter, bool sounds)
{
    ShowLetter(letter.To, false);
    BlockEffect* tile = GenerateRow(letter);
    co_await DOMove::Normal(tile, letter.To.Item, 500ms, 1s, 0.85);

    ShowLetter(letter.To, true);
    tile->Play("LetterBlock_Equal2");
    // The cell answers 95 ms after the landing and the tile stays 250 ms more, so it covers the
    // cell for 345 ms in all.
    co_await Delay(95ms);
    PlayConfirm(letter.To);
    if (sounds)
        GameSound::PlaySFX(SoundPlayer::LETTER_MOVE);
    co_await Delay(250ms);
    Destroy(tile);
}

Task<> GameEffect::FlyHint(IconScript* icon, EffectCell cell, bool sounds)
{
    co_await DOMove::Special(icon, cell.Item, 80ms, 0.85s, 1);
    co_await Dissolve(icon, cell, sounds);
}

Task<> GameEffect::FlyRing(IconScript* ring, EffectCell cell)
{
    // A corner that shares the ring's x and the cell's y: from (40, 300) to a cell at (200, 120)
    // it is (40, 120), level with the row.
    const QPointF besideRow(CentreOf(ring).x(), CentreOf(cell.Item).y());
    co_await DOMove::SpecialLine(ring, besideRow, cell.Item, 30ms, 0.75s, 1);
    // A ring counts as landed before it has dissolved.
    Dissolve(ring, cell, false);
}

// The letter appears 70 ms into the animation, beneath the icon, which is destroyed 150 ms later.
// `FlyHint` waits for this to end; `FlyRing` does not.
Task<> GameEffect::Dissolve(IconScript* icon, EffectCell cell, bool sounds)
{
    icon->Play("RingEffect");
    co_await Delay(70ms);
    PlayConfirm(cell);
    if (sounds)
        GameSound::PlaySFX(SoundPlayer::LETTER_MOVE);
    ShowLetter(cell, true);
    co_await Delay(150ms);
    Destroy(icon);
}

Task<> GameEffect::SettleChest(QPointer<QQuickItem> chest)
{
    ChestBox()->Play("LetterBlock_Confirm");
    co_await Delay(300ms);
    GameSound::PlaySFX(SoundPlayer::CHEST_FIXED);
    // The marker may have been destroyed during the 300 ms wait. It is shown before the box is
    // hidden, so the chest doesn't blink out between them.
    if (chest)
        chest->setVisible(true);
    ChestBox()->setVisible(false);
}
