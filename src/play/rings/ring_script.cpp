/*
 * Marks the chosen rows with a revealed first letter and coins, either at once or behind an
 * animated panel. Both ways mark the cells through PickFast; the animated one in Join adds the
 * show, the payment and the saving around it. RingRows decides which rows take part, and
 * LightCoins finishes the show on its own after Join has ended.
 */
#include "play/rings/ring_script.h"

#include "core/hub/game_center.h"
#include "platform/device/log.h"
#include "platform/scene/items.h"
#include "play/board/game_board.h"
#include "play/currency/currency_center.h"
#include "play/effects/game_effect.h"
#include "play/hints/hints.h"
#include "play/rings/ring_rows.h"
#include "play/store/game_store.h"
#include "ui/sound/game_sound.h"

bool RingScript::IsRings(int balance, int number)
{
    // The balance alone would pass a request for zero rings, so 0 is refused separately.
    const bool isEnough = number > 0 && balance >= number;
    Platform::Log::Info(isEnough ? "Join Rings to Blocks!" : "Rings is not Enough!");
    return isEnough;
}

void RingScript::PickFast(const std::vector<int>& rows)
{
    for (const int row : rows) {
        const std::span cells = GameBoard::Core->Rows().at(row)->AnswerCells();
        cells.front()->Confirm(false);
        for (Letter* cell : cells.subspan(1))
            cell->SetCoins(true);
    }
}

Task<> RingScript::Join(int number, bool startup)
{
    const std::vector rows = RingRows(GameBoard::Core->RowCount(), number);
    // A board too small for rings gives no rows, so this leaves before anything is spent.
    if (!startup || rows.empty()) {
        PickFast(rows);
        co_return;
    }

    setVisible(true);
    Animation()->Play("RingStartup");
    SetRingNumber(GameCenter::Rings);
    co_await Delay(500ms);
    SetRingNumber(RingNumber() - number);

    std::vector<EffectCell> firstCells;
    std::vector<Letter*> coinCells;
    for (const int row : rows) {
        BlockLetter* block = GameBoard::Core->Rows()[row];
        block->Ring = true;
        block->Words.front()->SetLetterVisible(false);
        firstCells.push_back(block->Words.front()->AsEffectCell());
        std::ranges::copy(block->AnswerCells().subspan(1), std::back_inserter(coinCells));
    }
    // PickFast gives out the coins, so they can be hidden only after it; LightCoins brings them
    // back one by one.
    PickFast(rows);
    for (const Letter* cell : coinCells)
        cell->Coins()->setVisible(false);

    GameSound::PlaySFX(SoundPlayer::RINGS_ACTIVE);
    co_await GameEffect::Core->EqualHints(firstCells, Hints::Core->RingIcon(), CentreOf(Icon()), 50ms, {}, true);
    // The number on the panel went down earlier, but the balance changes here, once the letters
    // have landed.
    Game::MyGame::CurrencyCenter::SetCurrency(CurrencyType::Rings, -number);
    GameStore::Core->SaveAll();
    LightCoins(coinCells);
}

Task<> RingScript::LightCoins(std::vector<Letter*> cells)
{
    Animation()->Play("RingBack");
    GameSound::PlaySFX(SoundPlayer::RINGS_DONE);
    for (Letter* cell : cells) {
        // Asks the cell again, so a coin lost in the meantime stays hidden.
        cell->Coins()->setVisible(cell->IsCoins());
        cell->PlayEffect("LetterBlock_Startup2", true);
        co_await Delay(5ms);
    }
    co_await Delay(500ms);
    setVisible(false);
}
