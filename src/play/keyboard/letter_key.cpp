/*
 * Passes presses to the board and animates the key's changes of state.
 */
#include "play/keyboard/letter_key.h"

#include "play/board/game_board.h"

void LetterKey::Call()
{
    if (GameBoard::Core)
        GameBoard::Core->TypingKeys(KeyCode());
}

void LetterKey::Startup()
{
    if (IsStarted())
        return;
    SetIsStarted(true);
    Play("KeyStartup");
}

void LetterKey::Hidden()
{
    if (!IsStarted())
        return;
    SetIsStarted(false);
    Play("KeyButton");
}

void LetterKey::Effect()
{
    Play("KeyEffect");
}

void LetterKey::Play(const QString& state)
{
    // IsStarted has already changed by now; a key out of sight only misses the animation.
    if (isVisible())
        Move()->Play(state);
}
