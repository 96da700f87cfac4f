#include "play/media/photo_content.h"

#include "play/board/game_board.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

void PhotoContent::SetPhoto(BlockLetter* row)
{
    // A picture that is still on its way stays with its own row.
    fetch_.Cancel();
    SetPicture(row ? row->Photo : QString());
    SetIsLoading(row && row->Photo.isEmpty());
    if (IsLoading())
        fetch_ = Fetch(row);
}

Task<> PhotoContent::Fetch(BlockLetter* row)
{
    co_await row->FetchMedium();
    SetIsLoading(false);
    SetPicture(row->Photo);
    if (row->Photo.isEmpty())
        GameBoard::Core->NoInternetForAssets("برای دیدن این تصویر به اینترنت نیاز است");
}

void PhotoContent::Button()
{
    GameBoard* board = GameBoard::Core.Get();
    if (!board || (board->Select()->Completion && !board->IsPhoto()))
        return;
    GameSound::PlaySFX(board->AssetButton() ? SoundPlayer::SELECT_PHOTO : SoundPlayer::CLOSE_PHOTO);
    board->SelectRow();
}

void PhotoContent::OnFullscreen()
{
    if (!Picture().isEmpty())
        MessageManager::OpenPanel(Fullscreen());
}
