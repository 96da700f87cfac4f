/*
 * Plays one row's sound at a time. SetSound drops the previous sound and download, Play toggles,
 * and Fetch comes back to Play once the file is there.
 */
#include "play/media/sound_content.h"

#include "play/board/game_board.h"
#include "ui/sound/game_sound.h"

void SoundContent::OnCreated()
{
    connect(&sound_, &Platform::AudioChannel::finished, this, &SoundContent::Stop);
}

void SoundContent::SetSound(BlockLetter* row, bool isPlay)
{
    // A sound that is still on its way stays with its own row.
    fetch_.Cancel();
    // The cancelled download no longer resets this flag itself, and Play refuses to start while it
    // is set.
    SetIsLoading(false);
    Stop();
    row_ = row;
    if (row && (isPlay || row->Sound.isEmpty()))
        Play();
}

void SoundContent::Play()
{
    if (!row_ || IsLoading())
        return;
    if (IsPlaying()) {
        Stop();
    } else if (row_->Sound.isEmpty()) {
        fetch_ = Fetch();
    } else {
        GameSound::PauseLevelMusic(true);
        sound_.SetClip(row_->Sound);
        sound_.Play();
        SetIsPlaying(true);
    }
}

void SoundContent::Stop()
{
    // Without this, stopping a silent clue would also resume the level's music.
    if (!IsPlaying())
        return;
    GameSound::PauseLevelMusic(false);
    sound_.Stop();
    SetIsPlaying(false);
}

Task<> SoundContent::Fetch()
{
    SetIsLoading(true);
    co_await row_->FetchMedium();
    // Must come before Play, which returns at once while loading.
    SetIsLoading(false);
    if (row_->Sound.isEmpty())
        GameBoard::Core->NoInternetForAssets("برای شنیدن این صدا به اینترنت نیاز است");
    else
        Play();
}
