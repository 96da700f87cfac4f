/*
 * Checks the campaign's chapters in both languages, and the antique and story that go with each
 * chapter. The chapter list drives it all: its comma-separated entries give the number of chapters
 * and the levels in each, and without the list none of the other checks run. Each chapter file is
 * opened in its own WithJson call, so a broken one becomes a finding and the next is still
 * checked.
 */
#include "packer/checks/crossword.h"

namespace Packer {
namespace {

constexpr const char* ChapterList = "game/LEVELS/PUZZLE_LEVELS.txt";

/// From level 26 on a board may carry six rings, one a row.
std::size_t FewestRows(int campaignLevel)
{
    return campaignLevel >= 26 ? 6 : 3;
}

void CheckChapters(Inspection& inspection, const QString& folder, const QString& keyboard,
                   const QStringList& counts)
{
    // One checker serves all the chapters of a call, so an answer may not come twice in the whole
    // campaign of a language. The Persian and the English campaign have a checker each and may
    // share answers.
    const QString served = "server/static/server/velmorinta/contents/";
    PuzzleChecker checker(inspection, keyboard,
                          {"photo",
                           {"game/PUZZLE/PHOTO/", "game/PUZZLE/SOUND/", served + "photo/", served + "sound/"},
                           "game/PUZZLE/VIDEO/"});
    // Runs on across chapters, unlike `number`, which starts again at 1 in each file. With 20
    // levels in the first chapter, level 6 of the second is campaign level 26 and needs six rows.
    int campaignLevel = 0;
    for (int chapter = 1; const QString& count : counts) {
        const QString file = folder + QString("Chapter_%1.json").arg(chapter++);
        inspection.WithJson(file, [&](const Json& json) {
            const Json& levels = json.at("Levels");
            // A count that is not a number converts to 0. As an empty chapter is refused as well,
            // such a count can never match.
            inspection.Require(
                !levels.empty() && levels.size() == count.toUInt(), file,
                QString("has %1 levels, but the chapter list says %2").arg(levels.size()).arg(count));
            for (int number = 1; const Json& level : levels)
                checker.CheckCrossword(level, FewestRows(++campaignLevel),
                                       file + QString(", level %1").arg(number++));
        });
    }
    // The loop opens only the listed chapters, so surplus files have to be found by counting. Too
    // few files is no matter here, since the loop has already reported each missing one.
    inspection.Require(inspection.Files(folder + "Chapter_").size() <= counts.size(), folder,
                       "holds more chapters than the chapter list");
}

void CheckAntiques(Inspection& inspection, qsizetype chapters)
{
    const QString file = "game/LEVELS/GAME_PUZZLES.json";
    inspection.WithJson(file, [&](const Json& json) {
        const Json& antiques = json.at("Puzzle");
        inspection.Require(std::ssize(antiques) == chapters, file,
                           QString("has %1 entries for %2 chapters").arg(antiques.size()).arg(chapters));
        // Entries are matched to chapters by position: the third one belongs to chapter 3 and
        // needs Story_3. `chapter` moves on only at its last use, so that `place` and the story
        // carry the same number.
        for (int chapter = 1; const Json& antique : antiques) {
            const QString place = file + QString(", chapter %1").arg(chapter);
            inspection.RequireAsset("game/GamePuzzle/" + TextAt(antique, "Puzzle"), place);
            inspection.RequireAsset(QString("game/BOOKSTORY/Story_%1").arg(chapter++), place);
        }
    });
}

} // namespace

void CheckCampaign(Inspection& inspection)
{
    inspection.WithText(ChapterList, [&](const QString& list) {
        const QStringList counts = list.split(u',');
        // split() returns at least one entry even for an empty text, so first(1) below always has
        // one to take.
        CheckChapters(inspection, "game/LEVELS/", "game/PersianWords_Keyboard.txt", counts);
        // English play never leaves the first chapter.
        CheckChapters(inspection, "game/ENGLISH_LEVELS/", "game/EnglishWords_Keyboard.txt", counts.first(1));
        CheckAntiques(inspection, counts.size());
    });
}

} // namespace Packer
