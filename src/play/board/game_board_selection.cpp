/*
 * Moves the selection between rows and keeps the clue, keyboard, frame, cursor and scroll position
 * in step with it. Moves go through `QuestionSelect`, which sets `QuestionId` first, because
 * `Select` and the steps after it look the row up by it. `isPhoto_` records whether the picture is
 * meant to be open, and `SelectRow` sizes the scrolled content by it. The cursor has its own row,
 * `cursorRow_`, so that the old one can be cleared after the selection has moved on.
 */
#include "core/server/server_events.h"
#include "platform/device/port.h"
#include "play/board/board_layout.h"
#include "play/board/game_board.h"
#include "play/content/word_cross.h"
#include "play/effects/game_effect.h"
#include "play/media/server_content.h"
#include "play/ports/level_menu_port.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

namespace {

// In characters: a clue of 71 is centred, one of 72 is not.
constexpr int ShortestJustifiedClue = 72;

} // namespace

void GameBoard::QuestionSelect(int row)
{
    const AssetType asset = WordCross::Core->Asset(row);
    SetQuestionId(row);
    SetQuestion(WordCross::Core->Question(row));
    SetHasPhoto(asset == AssetType::PHOTO || asset == AssetType::VIDEO);
    SetHasSound(asset == AssetType::SOUND);

    if (HasPhoto()) {
        Photo()->Button();
    } else {
        // Cleared before `SelectRow` runs below, so that the grid is not laid out for a picture
        // that this row lacks.
        isPhoto_ = false;
        AssetDisplay(false);
    }
    Photo()->SetPhoto(HasPhoto() ? Select() : nullptr);
    Sound()->SetSound(HasSound() ? Select() : nullptr, !Select()->Completion);

    KeyboardDisplay();
    SelectRow();
    BlockSelect(row);
    GameSound::PlaySFX(SoundPlayer::SELECT_QUESTION);
}

void GameBoard::ReselectQuestion()
{
    // Does not ask about `ClickPause`, so a row can be selected again while moving to the next one
    // is locked.
    if (BoardLoaded())
        QuestionSelect(QuestionId());
}

void GameBoard::QuestionInit()
{
    if (BoardLoaded())
        QuestionSelect(0);
}

void GameBoard::NextQuestion()
{
    // With rows 0 and 1 solved out of four, going on from row 3 wraps round to row 2. When the
    // selected row is the only open one, it is selected again.
    if (AcceptsInput())
        QuestionSelect(BoardLayout::NextOpenRow(Completions(), QuestionId(), 1));
}

void GameBoard::PreviousQuestion()
{
    if (AcceptsInput())
        QuestionSelect(BoardLayout::NextOpenRow(Completions(), QuestionId(), -1));
}

std::vector<bool> GameBoard::Completions() const
{
    std::vector<bool> completions;
    completions.reserve(rows_.size());
    for (const BlockLetter* row : rows_)
        completions.push_back(row->Completion);
    return completions;
}

void GameBoard::CheckBlockCompleted()
{
    // `NextOpenRow` tries its starting row last, so row 0 is tested by itself; otherwise an open
    // row 1 would be chosen over it.
    QuestionSelect(rows_.front()->Completion ? BoardLayout::NextOpenRow(Completions(), 0, 1) : 0);
}

Task<> GameBoard::NextQuestionManage()
{
    co_await WaitUntil([] { return GameEffect::Core->EqualBlockFinish(); });
    // Must be released before `NextQuestion`, which does nothing while the lock is held.
    ClickPause = false;
    NextQuestion();
}

void GameBoard::BlockSelect(int row)
{
    // A solved row keeps the look that its confirmation gave it.
    if (const BlockLetter* previous = rows_.at(cursorRow_); !previous->Completion) {
        for (Letter* cell : previous->Words)
            cell->SetLook(Letter::Normal);
    }
    // `cursorRow_` stays where it was, since no cursor is drawn here.
    if (rows_.at(row)->Completion)
        return;

    const std::vector<Letter*>& cells = rows_[row]->Words;
    // The search stops short of the last cell, so a row with nothing empty yields that cell and
    // not `end()`, which could not be dereferenced. With three of five cells typed, the cursor
    // goes to index 3. The cell found may be blocked where the answer is shorter than the row, and
    // then no cursor is shown.
    const auto cursor = std::find_if(cells.begin(), cells.end() - 1, std::mem_fn(&Letter::Empty));
    if (!(*cursor)->Blocked())
        (*cursor)->SetLook(Letter::Select);
    cursorRow_ = row;
}

void GameBoard::KeyboardDisplay()
{
    const BlockLetter* row = Select();
    // Each key is set again on every selection, so what the erase hint did for one row does not
    // linger on the next.
    for (LetterKey* key : Keys()->Key())
        key->AllSetup(row->UseKeyboardHint && !row->Word.contains(key->KeyCode()));
}

void GameBoard::SelectRow()
{
    // Comes before the scroll, which reads the row height set here.
    GridSettings(isPhoto_ ? 4 : 1);
    SetFrameCells(static_cast<int>(Select()->Word.size()));
    // Two scrolls at once would both write `contentY` and pull against each other.
    scroll_.Cancel();
    scroll_ = ScrollByRows(QuestionId());
}

Task<> GameBoard::ScrollByRows(int row)
{
    constexpr double Eagerness = 30;
    constexpr double CloseEnough = 0.1;

    co_await GameDelay(0.02s);
    QQuickItem* view = ScrollView();
    double offset = view->property("contentY").toDouble();
    const std::optional wanted = BoardLayout::ScrollTarget({offset, view->height(), CellFloat(), Length()}, row);
    if (!wanted)
        co_return;

    // With content of 1500 in a view of 1000 the offset can reach 500, so a wanted 700 is cut to
    // that. Content shorter than the view gives 0.
    const double end = std::max(0.0, view->property("contentHeight").toDouble() - view->height());
    const double target = std::min(*wanted, end);
    while (std::abs(target - offset) > CloseEnough) {
        // Covers a share of the remaining distance that grows with the frame's length: half of it
        // at 60 frames a second. The cap at 1 makes a very long frame land on the target and not
        // beyond it.
        offset = std::lerp(offset, target, std::min(1.0, Platform::FrameClock::FrameTime().count() * Eagerness));
        view->setProperty("contentY", offset);
        co_await NextFrame();
    }
    view->setProperty("contentY", target);
}

bool GameBoard::AssetButton()
{
    isPhoto_ = !isPhoto_;
    AssetDisplay(isPhoto_);
    return isPhoto_;
}

void GameBoard::AssetDisplay(bool enabled)
{
    // A solved row keeps its picture small, so `IsPhoto` can be true while the picture is not
    // large.
    Photo()->SetIsLarge(enabled && !Select()->Completion);
    Sound()->Stop();
    Frame()->PlayIdle(true);
}

Task<QString> GameBoard::DownloadSprite(const QString& name)
{
    return ServerContent::GetSprite("contents/photo/" + name + ".jpg");
}

Task<QString> GameBoard::DownloadAudio(const QString& name)
{
    // The name is used as it stands, whereas a photo's gets its extension added.
    return ServerContent::GetAudio("contents/sound/" + name);
}

void GameBoard::NoInternetForAssets(const QString& text)
{
    MessageManager::Dialog(DialogBox{.Title = "خطای اینترنت!", .LightText = text, .Verify = "قبول", .Scale = 850});
}

void GameBoard::OpenFullQuestion()
{
    if (!BoardLoaded())
        return;
    SetFullQuestionCentred(Question().size() < ShortestJustifiedClue);
    MessageManager::OpenPanel(FullQuestionRoot());
    ServerEvents::SendEvents(GA_EventType::Level, "QUESTION_FULL");
}

void GameBoard::ShareQuestion()
{
    if (!BoardLoaded())
        return;
    Port<LevelMenuPort>()->AskFriends("این معما رو بفرست برای دوستات", "ارسـال");
    // Rows are reported counting from 0, so the row numbered 1 on the board is sent as 0.
    ServerEvents::SendEvents(GA_EventType::Share, "Share_Question", QuestionId());
    ServerEvents::SendEvents(GA_EventType::Story, "Share_Question_Row_" + QString::number(QuestionId()),
                             QuestionId());
}
