/*
 * Carries one cell through tapping, typing, revealing and the collection of its coin. Confirm
 * reveals the letter through Show and then saves it. Show sets the active state before it asks for
 * the colour, because MainColor chooses the ink by that state. Restory clears typed letters only,
 * since a revealed or blocked cell does not count as hidden.
 */
#include "play/board/letter.h"

#include "platform/device/port.h"
#include "play/board/game_board.h"
#include "play/ports/word_guess_port.h"
#include "play/store/game_store.h"
#include "ui/currency/coins_script.h"

namespace {

constexpr QColor RevealedInk(84, 23, 17);
constexpr QColor SoftInk(139, 76, 69);

} // namespace

void Letter::Call()
{
    GameBoard* board = GameBoard::Core.Get();
    if (!board || !board->BoardLoaded())
        return;
    if (board->IsWordGuess())
        Port<WordGuessPort>()->HintPopup(Row(), Id());
    else
        board->QuestionSelect(Row());
}

void Letter::Show(bool isShow)
{
    if (Blocked())
        return;
    SetActive(isShow);
    SetType(isShow ? Write() : QString());
    if (!isShow)
        return;
    MainColor();
    // The flag is cleared as it is read, so showing the cell again does not collect twice.
    if (std::exchange(isCoins_, false))
        CollectCoin();
}

void Letter::Confirm(bool isEffect)
{
    if (Blocked())
        return;
    Show(true);
    if (isEffect)
        PlayEffect("LetterBlock_Confirm", false);
    // front() needs a non-empty Write; blocked cells, whose Write is empty, have returned above.
    GameStore::Core->Save(Row(), Id(), Write().front(), GameBoard::Core->Rows().at(Row())->Ring);
}

void Letter::Restory()
{
    if (IsHidden())
        SetType({});
}

void Letter::SetMedium(AssetType type)
{
    // In the order of AssetType, whose value is the index: VIDEO is 2 and gives "art/icons/video".
    // A new type needs an entry here.
    constexpr std::array Icons{"", "art/icons/photo", "art/icons/video", "art/icons/sound"};
    SetMediumIcon(Icons[static_cast<int>(type)]);
}

void Letter::SetCoins(bool isCoins)
{
    isCoins_ = isCoins;
    Coins()->setVisible(isCoins);
}

void Letter::SetChest(bool isChest)
{
    isChest_ = isChest;
    Chest()->setVisible(isChest);
}

Task<> Letter::CollectCoin()
{
    // Makes the payment if the task is destroyed while it waits. Once the letter is visible the
    // guard is dismissed and CollectAdd takes over.
    auto payAtOnce = qScopeGuard([] { CoinsScript::SetCoins(1); });
    co_await WaitUntil([this] { return LetterVisible(); });
    payAtOnce.dismiss();
    CoinsScript::CollectAdd(Coins(), this, Id() * 10ms);
    Coins()->setVisible(false);
}

void Letter::PlayEffect(const QString& name, bool effect)
{
    Animation()->Play(name);
    if (effect)
        emit sparkled();
}

void Letter::SetColor(const QColor& text, const QColor& shadow)
{
    SetTextColor(text);
    SetShadowColor(shadow);
}

void Letter::MainColor()
{
    SetColor(Active() ? RevealedInk : SoftInk, Qt::transparent);
}

void Letter::ConfirmColor()
{
    SetColor(SoftInk, Qt::transparent);
}

EffectCell Letter::AsEffectCell()
{
    return {.Item = this,
            .ShowLetter = [this](bool shown) { SetLetterVisible(shown); },
            .PlayConfirm = [this] { PlayEffect("LetterBlock_Confirm", true); }};
}
