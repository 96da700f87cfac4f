/*
 * Holds the campaign position, stores it as one comma-separated line and moves it forward. Parse
 * turns each stored place into a single level number with Furthest, and Locate turns that back
 * into chapter and level, so the three numbers of a place agree again. Parse also keeps the played
 * position from passing the high-water mark, and Advance relies on that when it moves both by one.
 */
#include "play/campaign/level_store.h"

#include "core/hub/game_center.h"
#include "platform/device/log.h"

#include <QRegularExpression>

#include <numeric>

using namespace Platform;
namespace Store = WordGame::GameCenter::Store;

namespace {

/// A whole number, which stops at the end of the range when it is longer.
std::optional<int> ReadNumber(const QString& text)
{
    static const QRegularExpression Whole(R"(^\s*([-+]?)\d+\s*$)");
    const auto match = Whole.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool fits = false;
    const qint64 number = text.toLongLong(&fits);
    // The pattern has matched, so a failure here means too many digits: a number of 25 digits
    // reads as the largest int, or as the smallest with a minus sign.
    if (!fits)
        return match.captured(1) == "-" ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return static_cast<int>(
        std::clamp<qint64>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

LevelStore::LevelStore(QString name, const QStringList& chapters) : Name(std::move(name))
{
    for (const QString& count : chapters)
        ChapterList.push_back(count.toInt());
    MaxLevelsInChapter = LevelsIn(1);
}

void LevelStore::Load()
{
    const QString text = Store::LoadGame(Name, QString());
    Log::Info("Load: " + text);
    if (text.isEmpty())
        Log::Info("No data for level!");
    else if (!Parse(text))
        Log::Error("ERROR: the campaign record is malformed, and none of it is taken");

    if (MaxLevelsInChapter < 0)
        MaxLevelsInChapter = LevelsIn(Chapter);
}

bool LevelStore::Save(bool isNext)
{
    // Without `isNext`, Advance is not called and the record is written as it stands.
    const bool finishedChapter = isNext && Advance();
    const QString text = Format();
    Log::Info("Save: " + text);
    Store::SaveGame(Name, text);
    return finishedChapter;
}

QString LevelStore::Format() const
{
    QStringList entries;
    for (const int value : {Current, Chapter, Level, LastCurrent, LastChapter, LastLevel, MaxLevelsInChapter})
        entries << QString::number(value);
    return entries.join(',');
}

bool LevelStore::IsSound(const QString& text)
{
    const QStringList entries = text.split(',');
    if (entries.size() != FieldCount)
        return false;
    for (int index = 0; index < FieldCount; ++index) {
        const std::optional<int> number = ReadNumber(entries[index]);
        // The last is the chapter's level count, which is -1 once the last chapter is won.
        if (!number || (*number < 1 && !(index == FieldCount - 1 && *number == -1)))
            return false;
    }
    return true;
}

bool LevelStore::Parse(const QString& text)
{
    const QStringList entries = text.split(',');
    std::array<int, 6> read{};
    for (int index = 0; index < std::ssize(read); ++index) {
        // value() gives an empty string past the end, which is no number, so a text with fewer
        // than six entries is refused. The seventh is not read, but worked out again below.
        const std::optional<int> number = ReadNumber(entries.value(index));
        if (!number)
            return false;
        // The game never writes one below 1, yet such a record still says how far the player got.
        read[index] = std::max(*number, 1);
    }
    if (ChapterList.empty())
        return false;

    // Nothing is taken before the whole record has been checked, and the played level is never past the highest.
    const auto [current, chapter, level, lastCurrent, lastChapter, lastLevel] = read;
    const int reached = Furthest(lastCurrent, lastChapter, lastLevel);
    const int played = std::min(Furthest(current, chapter, level), reached);
    std::tie(Current, Chapter, Level) = Locate(played);
    std::tie(LastCurrent, LastChapter, LastLevel) = Locate(reached);
    // Past the last chapter LevelsIn(Chapter) would be -1, so the count of the last chapter is
    // taken instead.
    MaxLevelsInChapter = LevelsIn(CompletedLevels() ? Chapter - 1 : Chapter);
    return true;
}

int LevelStore::Furthest(int current, int chapter, int level) const
{
    const int last = std::reduce(ChapterList.begin(), ChapterList.end());
    const int chapters = static_cast<int>(ChapterList.size());
    // As the win of the last level writes it: the only place past the last level.
    if (chapter == chapters + 1 && level == 1)
        return last + 1;
    if (!HasChapter(chapter))
        return std::min(current, last);
    const int before = std::reduce(ChapterList.begin(), ChapterList.begin() + chapter - 1);
    // The smallest claim wins. With chapters of 10 and 12 levels, current 20, chapter 2 and level
    // 3 give min(20, 22, 10 + 3) = 13.
    return std::min({current, last, before + std::min(level, LevelsIn(chapter))});
}

std::tuple<int, int, int> LevelStore::Locate(int levelNumber) const
{
    int level = levelNumber;
    // Takes off whole chapters until the rest fits into one. With chapters of 10 and 12 levels, 12
    // becomes chapter 2, level 2, while 23 runs out of chapters and ends as chapter 3, level 1.
    for (int chapter = 1; HasChapter(chapter); level -= LevelsIn(chapter++)) {
        if (level <= LevelsIn(chapter))
            return {levelNumber, chapter, level};
    }
    return {levelNumber, static_cast<int>(ChapterList.size()) + 1, 1};
}

bool LevelStore::Advance()
{
    ++Current;
    // With chapters of 10 and 12 levels, winning level 10 raises Level to 11, which is over 10, so
    // the place becomes level 1 of chapter 2 with a maximum of 12.
    const bool finishedChapter = ++Level > MaxLevelsInChapter;
    if (finishedChapter) {
        Level = 1;
        MaxLevelsInChapter = LevelsIn(++Chapter);
    }
    // A replay ends here: the played position has moved on, but the high-water mark stays and no
    // chapter counts as newly finished.
    if (LastCurrent >= Current)
        return false;

    ++LastCurrent;
    LastLevel = Level;
    LastChapter = Chapter;
    return finishedChapter;
}

bool LevelStore::MoveTo(int levelNumber)
{
    const auto place = Locate(levelNumber);
    // Locate also answers for numbers outside the campaign, with a chapter past the end when they
    // are too high, so both ends are checked before anything changes.
    if (levelNumber < 1 || !HasChapter(std::get<1>(place)))
        return false;
    // Assigned from right to left: the place goes to the high-water mark first and is copied from
    // there to the played position.
    std::tie(Current, Chapter, Level) = std::tie(LastCurrent, LastChapter, LastLevel) = place;
    MaxLevelsInChapter = LevelsIn(Chapter);
    return true;
}
