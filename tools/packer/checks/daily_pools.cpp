/*
 * Checks the pools that daily play draws on: two files of single words and a folder of crosswords.
 * All of them are held to the Persian keyboard, and each goes through a PuzzleChecker. What
 * differs is how far an answer must be unique, which depends on how long a checker lives or when
 * it forgets.
 */
#include "packer/checks/crossword.h"
#include "packer/word_list.h"

namespace Packer {
namespace {

constexpr const char* Keyboard = "game/PersianWords_Keyboard.txt";

/// The word list takes in every pool answer that has keyboard letters only and a fitting length.
void CheckWords(Inspection& inspection, const QString& file)
{
    // A new checker for each file: an answer may stand in both pools, but only once in either.
    PuzzleChecker checker(inspection, Keyboard);
    inspection.WithJson(file, [&](const Json& words) {
        inspection.Require(!words.empty(), file, "has no words");
        for (int number = 1; const Json& word : words) {
            const QString place = file + QString(", word %1").arg(number++);
            const qsizetype length = checker.CheckAnswer(word, place);
            checker.CheckClue(TextAt(word, "Question"), word, place);
            inspection.Require(length >= ShortestWord && length <= LongestWord, place,
                               QString("is not in the word list, which takes %1 to %2 letters")
                                   .arg(ShortestWord)
                                   .arg(LongestWord));
        }
    });
}

} // namespace

void CheckDailyPools(Inspection& inspection)
{
    CheckWords(inspection, "server/pools/words.json");
    CheckWords(inspection, "server/pools/challenges.json");

    const QString served = "server/static/server/velmorinta/dailygame/contents/";
    PuzzleChecker checker(inspection, Keyboard, {"pic", {served + "photo/", served + "sound/"}});
    for (const QString& file : inspection.Files("server/pools/crosswords/")) {
        // Each file starts afresh, so an answer may come back in another file but not within the
        // same one.
        checker.ForgetAnswers();
        inspection.WithJson(file, [&](const Json& day) { checker.CheckCrossword(day.at("Levels"), 3, file); });
    }
}

} // namespace Packer
