#include "play/campaign/level_store.h"

#include "core/hub/game_center.h"
#include "platform/device/log.h"

using namespace Platform;
namespace Store = WordGame::GameCenter::Store;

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
        Log::Error("ERROR: the campaign record is malformed");

    if (MaxLevelsInChapter < 0)
        MaxLevelsInChapter = LevelsIn(Chapter);
}

bool LevelStore::Save(bool isNext)
{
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

bool LevelStore::Parse(const QString& text)
{
    const QStringList entries = text.split(',');
    int next = 0;
    for (int* field : {&Current, &Chapter, &Level, &LastCurrent, &LastChapter, &LastLevel}) {
        bool isNumber = false;
        const int value = entries.value(next++).toInt(&isNumber);
        if (!isNumber)
            return false;
        *field = std::max(value, 1);
    }

    const int countedChapter = CompletedLevels() ? Chapter - 1 : Chapter;
    if (!HasChapter(countedChapter))
        return false;
    MaxLevelsInChapter = LevelsIn(countedChapter);
    return true;
}

bool LevelStore::Advance()
{
    ++Current;
    const bool finishedChapter = ++Level > MaxLevelsInChapter;
    if (finishedChapter) {
        Level = 1;
        MaxLevelsInChapter = LevelsIn(++Chapter);
    }
    if (LastCurrent >= Current)
        return false;

    ++LastCurrent;
    LastLevel = Level;
    LastChapter = Chapter;
    return finishedChapter;
}

bool LevelStore::MoveTo(int levelNumber)
{
    int level = levelNumber;
    for (int chapter = 1; HasChapter(chapter) && level >= 1; level -= LevelsIn(chapter++)) {
        if (level <= LevelsIn(chapter)) {
            Current = LastCurrent = levelNumber;
            Chapter = LastChapter = chapter;
            Level = LastLevel = level;
            MaxLevelsInChapter = LevelsIn(chapter);
            return true;
        }
    }
    return false;
}
