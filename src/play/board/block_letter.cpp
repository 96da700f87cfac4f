/*
 * Builds a row's cells over several frames, finds its clue's medium and later reveals the answer.
 * The other methods read the cells that `Init` makes, so `Init` has to finish before they are of
 * use. `Solve` marks the row complete before its first wait, reveals the cells and ends in
 * `CompletedEvent`, which passes equal letters to other rows, checks those rows and then opens a
 * chest. The medium comes from the daily puzzle, from the bundled resources or from a download
 * that overlapping callers share.
 */
#include "play/board/block_letter.h"

#include "core/hub/game_center.h"
#include "platform/data/resources.h"
#include "platform/device/port.h"
#include "platform/scene/items.h"
#include "play/board/game_board.h"
#include "play/content/word_cross.h"
#include "play/effects/game_effect.h"
#include "play/hints/hints.h"
#include "play/ports/calendar_port.h"
#include "play/store/game_store.h"

using NewGame::DailyGame::GameMode;
using NewGame::DailyGame::DailyGame::DailyAssets;

namespace {

/// A whole wide row takes too much of one frame to make.
constexpr int CellsPerFrame = 8;

DailyAssets GetDailyAssets(int row)
{
    // Searched by `Id`, not by position, so the list may be in any order or have gaps. A row
    // without an entry gets default assets.
    const std::vector assets = Port<CalendarPort>()->PuzzleAssets();
    const auto found = std::ranges::find(assets, row, &DailyAssets::Id);
    return found != assets.end() ? *found : DailyAssets();
}

QString Bundled(const QString& path)
{
    return Platform::Resources::Exists(path) ? path : QString();
}

} // namespace

Task<> BlockLetter::Init(QString word, int length, AssetType asset, WordStore stored)
{
    Word = word;
    Ring = stored.Coin;
    UseKeyboardHint = stored.Erase;
    asset_ = asset;
    for (int id = 0; id < length; ++id) {
        // True for id 0 too, so even a short row waits a frame before its first cell. With 20
        // cells the waits come before cells 0, 8 and 16.
        if (id % CellsPerFrame == 0)
            co_await NextFrame();
        Words.push_back(GenerateLetter(id, stored));
    }

    // Completion follows from the stored reveals. The search covers blocked cells as well, so it
    // relies on them not counting as hidden.
    Completion = PickEmptyLetter().empty();
    Words.front()->SetNumber(Row() + 1);
    Words.front()->SetMedium(Completion ? AssetType::NONE : asset);
    LoadMedium();
}

Letter* BlockLetter::GenerateLetter(int id, const WordStore& stored)
{
    // A five-letter answer in a row of eight leaves cells 5 to 7 blocked, and `mid` gives them an
    // empty string.
    auto* cell =
        Instantiate<Letter>(LetterTemplate(), this, {{"row", Row()}, {"cell", id}, {"blocked", id >= Word.size()}});
    cell->SetWrite(Word.mid(id, 1));
    cell->MainColor();
    cell->Show(stored.Shows(id));
    // Has to follow `Show`, which settles whether the cell is hidden: a revealed cell carries no
    // coin.
    cell->SetCoins(stored.Coin && cell->IsHidden());
    return cell;
}

void BlockLetter::LoadMedium()
{
    if (GameCenter::GameMode == GameMode::DailyGame) {
        const DailyAssets media = GetDailyAssets(Row());
        Photo = media.Photo;
        Sound = media.Sound;
        Video = media.Video;
        return;
    }

    const QString name = WordCross::Core->GetAsset(Row());
    if (asset_ == AssetType::VIDEO)
        Video = Bundled("PUZZLE/VIDEO/" + name);
    // A video row has set `Video` above and leaves through the last branch, as does a row without
    // a medium.
    if (asset_ == AssetType::PHOTO)
        Photo = Bundled("PUZZLE/PHOTO/" + name);
    else if (asset_ == AssetType::SOUND)
        Sound = Bundled("PUZZLE/SOUND/" + name);
    else
        return;
    // Not awaited, so the row is ready before its medium arrives.
    if (Photo.isEmpty() && Sound.isEmpty())
        FetchMedium();
}

Task<> BlockLetter::FetchMedium()
{
    // Once a download has ended, the next call starts another, which gives a failed one a second
    // try.
    if (!download_.IsRunning())
        download_ = Download();
    return download_;
}

Task<> BlockLetter::Download()
{
    const QString name = WordCross::Core->GetAsset(Row());
    if (asset_ == AssetType::SOUND)
        Sound = co_await GameBoard::DownloadAudio(name);
    else
        Photo = co_await GameBoard::DownloadSprite(name);
}

std::vector<Letter*> BlockLetter::PickEmptyLetter() const
{
    std::vector<Letter*> hidden;
    std::ranges::copy_if(Words, std::back_inserter(hidden), &Letter::IsHidden);
    return hidden;
}

QString BlockLetter::Typed() const
{
    QString typed;
    for (const Letter* cell : AnswerCells())
        typed += cell->Type();
    return typed;
}

void BlockLetter::HalfConfirm()
{
    // The list is a snapshot, so confirming a cell cannot upset the loop. Wrong letters are left
    // as they are.
    for (Letter* cell : PickEmptyLetter()) {
        if (cell->Compare())
            cell->Confirm(true);
    }
    GameStore::Core->SaveAll();
}

void BlockLetter::FastConfrim()
{
    // Set first, so that `BlockSelect` clears the cursor of an unsolved row but draws none here.
    Completion = true;
    GameBoard::Core->BlockSelect(Row());
}

void BlockLetter::Restory()
{
    for (Letter* cell : Words)
        cell->Restory();
}

Task<> BlockLetter::Solve(bool cellByCell, std::function<void(Letter*)> dress)
{
    Completion = true;
    GameBoard::Core->QuestionCompletion();
    GameBoard::Core->AssetDisplay(false);

    Letter* chestCell = nullptr;
    for (Letter* cell : AnswerCells()) {
        cell->Confirm(false);
        cell->SetLook(Letter::Verify);
        cell->SetMedium(AssetType::NONE);
        cell->ConfirmColor();
        // Comes after the standard look and colour, so that `dress` can override them.
        if (dress)
            dress(cell);
        if (cell->IsChest())
            chestCell = cell;
        // At 100 ms a cell, a six-letter answer takes about 0.6 s; otherwise the loop runs through
        // without a wait.
        if (cellByCell) {
            cell->PlayEffect("LetterBlock_Confirm", true);
            co_await Delay(100ms);
        }
    }
    co_await CompletedEvent(chestCell);
}

Task<> BlockLetter::CompletedEvent(Letter* chestCell)
{
    // `SharedLetters` reads `Equal`, so it has to be filled first.
    Equal = co_await WordCross::Core->PickEqualThread(Row());
    co_await Delay(350ms);
    // Held rather than awaited at once, so that `EqualRows` runs while the letters are still in
    // flight.
    const Task<> flights = GameEffect::Core->EqualBlocks(SharedLetters());
    Hints::EqualRows(Row());
    co_await Delay(100ms);
    co_await flights;

    // Awaited, so that the caller's victory check sees every row that these letters have filled.
    co_await Hints::Core->CheckAllRows();
    if (chestCell)
        co_await Hints::Core->OpenChestLetters(chestCell);
}

std::vector<SharedLetter> BlockLetter::SharedLetters() const
{
    std::vector<SharedLetter> letters;
    for (const EqualLetter& equal : Equal) {
        // `Rows` and `Count` locate the receiving cell, and `Id` the giving cell in this row.
        // Targets already active are left out of the flights but stay in `Equal`.
        Letter* target = GameBoard::Core->Rows()[equal.Rows]->Words[equal.Count];
        if (!target->Active())
            letters.push_back({Words[equal.Id], equal.Letter, target->AsEffectCell()});
    }
    return letters;
}
