/*
 * Loads a level's questions and keeps them beside a normalised list of their answers. The chapter
 * loader and both daily loaders end in `Open`, which checks the level before it stores anything.
 * `level_` and `replies_` share their row numbers, so one index serves for both.
 */
#include "play/content/word_cross.h"

#include "core/security/device_files.h"
#include "core/server/server_events.h"
#include "core/utility/language.h"
#include "platform/data/resources.h"
#include "platform/device/log.h"
#include "platform/device/port.h"
#include "platform/time/worker.h"
#include "play/content/answers.h"
#include "play/ports/calendar_port.h"
#include "play/ports/word_guess_port.h"

using namespace Platform;
using Game::Utility::PersianSupport;

namespace {

std::optional<QString> LoadContent(int chapter)
{
    const QString name = "Chapter_" + QString::number(chapter);
    return PersianSupport() ? Game::Utility::Security::ReadAdvancedFileResources("LEVELS/" + name)
                            : Resources::Text("ENGLISH_LEVELS/" + name);
}

CrossLevel LevelOf(BuildCrossLevel puzzle)
{
    return {.Id = std::move(puzzle.Id), .Letter = {}, .Question = std::move(puzzle.Question)};
}

} // namespace

QString WordCross::Keys()
{
    return Resources::Text(PersianSupport() ? "PersianWords_Keyboard" : "EnglishWords_Keyboard")
        .value_or(QString());
}

bool WordCross::Init(int chapter, int index)
{
    Log::Info("Chapter " + QString::number(chapter));
    const auto board = FromJson<CrossBoard>(LoadContent(chapter).value_or(QString()));
    // A chapter that can't be read and an index outside the list both become an empty level,
    // leaving `Open` to judge and report it. With 20 levels, index 19 is the last one taken.
    const bool hasLevel = board && index >= 0 && index < std::ssize(board->Levels);
    return Open(hasLevel ? board->Levels[index] : CrossLevel());
}

bool WordCross::DailyGameInit()
{
    return Open(LevelOf(Port<CalendarPort>()->PuzzleContent()));
}

bool WordCross::DailyPasswordInit()
{
    CrossLevel level = LevelOf(Port<WordGuessPort>()->PuzzleContent());
    for (Questions& guess : level.Question)
        guess.Text = Port<WordGuessPort>()->Question();
    return Open(std::move(level));
}

bool WordCross::Open(CrossLevel level)
{
    // Cleared before the check, so a failed load leaves `InitDone` false and `Rows` at 0. `level_`
    // is not reset then, so ask `InitDone` before reading a row.
    QuestionCompletion.clear();
    replies_.clear();
    if (!IsPlayable(level)) {
        const QString failure = "The level is missing or incomplete";
        Log::Error(failure);
        ServerEvents::SendEvents(GA_EventType::Error, failure);
        return false;
    }

    level_ = std::move(level);
    for (const Questions& question : level_.Question)
        replies_ << NormaliseReply(question.Reply);
    return true;
}

int WordCross::GetLength() const
{
    return RowWidth(level_);
}

AssetType WordCross::Asset(int row) const
{
    return AssetTypeOf(GetAsset(row));
}

QStringList WordCross::GetCollect() const
{
    // Splitting an empty string would give a list holding one empty entry, not an empty list.
    return level_.Letter.isEmpty() ? QStringList() : level_.Letter.split(',');
}

Task<std::vector<EqualLetter>> WordCross::PickEqualThread(int row)
{
    // The worker's lambda does not capture `this`, and its random engine is forked here, before
    // the work is handed over.
    const EqualPick pick{replies_, QuestionCompletion, row, BestChenceForMaxEqual, NoChanceForEqual};
    co_return co_await RunWorker([pick, engine = Random::Fork()]() mutable { return PickEqual(pick, engine); });
}
