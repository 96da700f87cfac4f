#pragma once

#include <QStringList>

#include <tuple>
#include <vector>

/// The player's place in the story campaign. Chapters and levels count from 1.
struct LevelStore {
    LevelStore(QString name, const QStringList& chapters);

    /// Reads the stored record. What it lacks keeps its value.
    void Load();
    /// Writes the record, with `isNext` after advancing it. True when that finished a chapter for the first time.
    bool Save(bool isNext = false);

    /// The stored form, and the way back from it. False when the text is not a whole record, which then changes
    /// nothing; a record past the campaign's end reads as the furthest level that it allows.
    QString Format() const;
    bool Parse(const QString& text);
    /// Whether the text has the seven whole numbers that `Format` writes, the six that `Parse` reads at least 1. A
    /// record that is not is damaged; of one that is not whole `Parse` takes nothing, and it reads a number below 1
    /// as 1.
    static bool IsSound(const QString& text);
    static constexpr int FieldCount = 7;
    /// Moves on by one level. True when that finished a chapter for the first time.
    bool Advance();
    /// Puts both the played position and the high-water mark on this level. False when there is no such level.
    bool MoveTo(int levelNumber);

    bool HasChapter(int chapter) const { return chapter >= 1 && chapter <= std::ssize(ChapterList); }
    /// -1 for a chapter that does not exist.
    int LevelsIn(int chapter) const { return HasChapter(chapter) ? ChapterList[chapter - 1] : -1; }
    bool CompletedLevels() const { return Chapter > std::ssize(ChapterList); }
    int PreviousLevelsInChapter() const { return LevelsIn(std::max(Chapter - 1, 1)); }

    QString Name;
    int Current = 1;     ///< Counted over all chapters.
    int LastCurrent = 1; ///< The "Last" fields are the high-water mark.
    int Chapter = 1;
    int LastChapter = 1;
    int Level = 1; ///< Within the chapter.
    int LastLevel = 1;
    std::vector<int> ChapterList;
    int MaxLevelsInChapter = -1;

private:
    /// The furthest level, counted over all chapters, that none of these exceeds; one past the last once all is
    /// won.
    int Furthest(int current, int chapter, int level) const;
    /// The level counted over all chapters, its chapter and its place in that chapter.
    std::tuple<int, int, int> Locate(int levelNumber) const;
};
