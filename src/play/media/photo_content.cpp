#include "play/media/photo_content.h"

#include "play/board/game_board.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/audio_switches.h"
#include "ui/sound/game_sound.h"

void PhotoContent::OnCreated()
{
    connect(&clip_, &Platform::ClipPlayer::pictureChanged, this, [this] { SetPicture(clip_.Picture()); });
    // Like a sound clue's, a clip's sound is not heard over the music.
    connect(&clip_, &Platform::ClipPlayer::isAudibleChanged, this,
            [this] { GameSound::PauseLevelMusic(clip_.IsAudible()); });
}

void PhotoContent::OnDestroy()
{
    clip_.Stop();
}

void PhotoContent::SetPhoto(BlockLetter* row)
{
    // Selecting the clue again does not start its clip over.
    if (row && row == clipRow_ && clip_.IsPlaying())
        return;
    clip_.Stop();
    clipRow_ = nullptr;
    // A picture that is still on its way stays with its own row.
    fetch_.Cancel();
    SetIsLoading(false);
    if (row && !row->Video.isEmpty()) {
        clipRow_ = row;
        clip_.Play(row->Video, GameCenter::Audio::SOUND && !row->Completion);
        return;
    }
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
