/*
 * Checks single answers and clues, and whole crosswords built from them. CheckCrossword takes each
 * row through CheckAnswer, CheckClue and, where the row names an asset, CheckAsset, then judges
 * the board's width by the longest answer. Failed checks are added to the shared Inspection and do
 * not stop the run, so one row can yield several findings. The answers seen are kept from call to
 * call until ForgetAnswers, which is how a repeat in a later puzzle is noticed.
 */
#include "packer/checks/crossword.h"

#include "packer/word_list.h"

#include <algorithm>

namespace Packer {
namespace {

constexpr qsizetype ShortestAnswer = 2;
constexpr qsizetype NarrowestBoard = 4;
constexpr qsizetype WidestBoard = 16;

/// The words of a text as they are typed: a half-space parts words, and a mark such as a hamza above is dropped.
QStringList TypedWords(const QString& text)
{
    // The last entry is the word being built. A separator starts a new one only if that word has
    // letters, so "Hi, you" gives two words although a comma and a space part them. An empty word
    // left at the end is removed below.
    QStringList words{QString()};
    for (const QChar letter : text)
        if (letter.isLetterOrNumber())
            words.last() += letter;
        else if (!letter.isMark() && !words.last().isEmpty())
            words.append(QString());
    if (words.last().isEmpty())
        words.removeLast();
    // Clues, answers and the phrases about sound all pass through here, so they can be compared as
    // they stand.
    for (QString& word : words)
        word = Normalise(word).toUpper();
    return words;
}

/// Whether the words hold the phrase, word for word.
bool Holds(const QStringList& words, const QStringList& phrase)
{
    // An empty phrase is never held, so a row without an answer does not also fail for its clue.
    // With three words and a phrase of two, the phrase is tried at 0 and 1.
    for (qsizetype first = 0; !phrase.isEmpty() && first + phrase.size() <= words.size(); ++first)
        if (words.mid(first, phrase.size()) == phrase)
            return true;
    return false;
}

/// Words that mean something only while the sound is heard: "this sound", or the player hearing it.
const QList<QStringList>& PointersAtTheSound()
{
    // Built on the first call and then shared. Every pointer is joined with every sound word, so a
    // new word in either list brings a phrase for each word of the other. Whole words are
    // compared, which is why "YOU HEAR" and "YOU HEARD" are both listed.
    static const QList<QStringList> phrases = [] {
        QList<QStringList> list;
        for (const char* pointer : {"این", "آن", "چنین", "همین", "همان", "همچین"})
            for (const char* sound :
                 {"صدا", "صدای", "صدایی", "صداها", "آوا", "آوای", "آوایی", "نوا", "نوای", "صوت"})
                list.append(TypedWords(QString(pointer) + ' ' + sound));
        for (const char* pointer : {"THIS", "THAT", "SUCH A", "THE SAME"})
            for (const char* sound : {"SOUND", "NOISE"})
                list.append(TypedWords(QString(pointer) + ' ' + sound));
        for (const char* hearing : {"شنوی", "شنوید", "بشنو", "بشنوی", "بشنوید", "شنیدی", "شنیدید", "گوش کن",
                                    "گوش کنید", "YOU HEAR", "YOU HEARD", "LISTEN"})
            list.append(TypedWords(hearing));
        return list;
    }();
    return phrases;
}

} // namespace

PuzzleChecker::PuzzleChecker(Inspection& inspection, const QString& keyboardFile, Media media)
    : inspection_(inspection), media_(std::move(media))
{
    // If the file cannot be read, that is a finding and `keyboard_` stays empty, so every letter
    // of every answer is then reported too.
    inspection_.WithText(keyboardFile, [this](const QString& keys) { keyboard_ = keys; });
}

qsizetype PuzzleChecker::CheckAnswer(const Json& row, const QString& place)
{
    // The normalised form is what is measured, looked up on the keyboard and remembered, so two
    // spellings that normalise alike count as one answer.
    const QString answer = Normalise(TextAt(row, "Reply"));
    inspection_.Require(answer.size() >= ShortestAnswer, place, "the answer is too short");
    for (const QChar letter : answer)
        inspection_.Require(keyboard_.contains(letter), place,
                            QString::asprintf("the letter U+%04X is not on the keyboard", letter.unicode()));
    inspection_.Require(!firstUses_.contains(answer), place,
                        "repeats the answer " + answer + " of " + firstUses_.value(answer));
    // Must follow the test above, or each answer would repeat itself. The first place is kept: if
    // rows 1, 4 and 9 share an answer, the findings for 4 and 9 both name row 1.
    firstUses_.insert(answer, firstUses_.value(answer, place));
    return answer.size();
}

void PuzzleChecker::CheckClue(const QString& clue, const Json& row, const QString& place)
{
    // Compares whole words: the answer "cat" is found in "a cat sleeps" but not in "catalogue".
    const QStringList words = TypedWords(clue);
    inspection_.Require(!Holds(words, TypedWords(TextAt(row, "Reply"))), place, "the clue holds its answer");
}

void PuzzleChecker::CheckCrossword(const Json& level, std::size_t fewestRows, const QString& place)
{
    const Json& rows = level.at("Question");
    inspection_.Require(rows.size() >= fewestRows, place, QString("needs at least %1 rows").arg(fewestRows));

    qsizetype width = 0;
    for (int number = 1; const Json& row : rows) {
        const QString rowPlace = place + ", row " + QString::number(number++);
        // The board is as wide as its longest answer: answers of 5, 7 and 3 letters make a width
        // of 7. Without rows the width stays 0 and is reported below.
        width = std::max(width, CheckAnswer(row, rowPlace));
        CheckClue(TextAt(row, "Text"), row, rowPlace);
        // A row needs a text or an asset. A picture or clip may stand alone, but CheckAsset asks
        // for words beside a sound.
        if (const QString asset = TextAt(row, "Asset"); !asset.isEmpty())
            CheckAsset(asset, TextAt(row, "Text"), rowPlace);
        else
            inspection_.Require(!TextAt(row, "Text").isEmpty(), rowPlace, "has no clue");
    }
    inspection_.Require(
        width >= NarrowestBoard && width <= WidestBoard, place,
        QString("the width %1 is outside %2 to %3").arg(width).arg(NarrowestBoard).arg(WidestBoard));
}

void PuzzleChecker::CheckAsset(const QString& name, const QString& clue, const QString& place)
{
    const bool hasClips = !media_.ClipFolder.isEmpty();
    // The picture word wins: a name that holds both it and "video" is looked up as a picture in
    // the folders below.
    if (hasClips && name.contains("video") && !name.contains(media_.PictureWord)) {
        // A clip is never downloaded, so it must ship with the game.
        inspection_.Require(inspection_.HasAsset(media_.ClipFolder + name), place, "missing clip " + name);
        return;
    }
    inspection_.Require(name.contains(media_.PictureWord) || name.contains("sound"), place,
                        "an asset's name must contain \"" + media_.PictureWord +
                            (hasClips ? "\", \"video\"" : "\"") + " or \"sound\"");
    const auto holdsIt = [&](const QString& folder) { return inspection_.HasAsset(folder + name); };
    // One folder is enough, whether it ships with the game or is served.
    inspection_.Require(std::any_of(media_.Folders.cbegin(), media_.Folders.cend(), holdsIt), place,
                        "missing asset " + name);
    // The sound may be off, or the device may have none: a question about what is heard, or words that point at
    // it, leave the answer open.
    if (name.contains("sound") && !name.contains(media_.PictureWord)) {
        // Trimmed first, so that a space after a question mark does not hide it.
        const QString text = clue.trimmed();
        inspection_.Require(!text.isEmpty() && !text.endsWith(u'?') && !text.endsWith(u'؟'), place,
                            "a sound clue needs words that lead to its answer without the sound, "
                            "not a question about it");
        const QStringList words = TypedWords(text);
        const auto points = [&words](const QStringList& phrase) { return Holds(words, phrase); };
        inspection_.Require(std::none_of(PointersAtTheSound().cbegin(), PointersAtTheSound().cend(), points), place,
                            "a sound clue must not point at the sound, which may be off");
    }
}

} // namespace Packer
