/*
 * Packs a small, valid set of game and server content in a temporary folder and checks what comes
 * out. The fixture writes the content into a source folder, a test alters some of it, and the
 * packer's findings come back as one string, empty when nothing is wrong. Output is compared with
 * the source bytes, directly or after deciphering. The fault table spoils one file at a time and
 * restores it before the next case.
 */
#include "core/security/cipher.h"
#include "packer/files.h"
#include "packer/pack.h"

#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

const char* const Chapter = "game/LEVELS/Chapter_1.json";
const char* const English = "game/ENGLISH_LEVELS/Chapter_1.json";
const char* const Talk = "game/GAMESTORY/opening.json";
const char* const Words = "server/pools/words.json";
const char* const Notices = "game/tables/notices.json";

/// The least content that passes every check.
const std::map<QString, QByteArray> SoundContent{
    {"settings.json", R"({"ApplicationSecret": "0123456789abcdefghijklmnopqrstuv"})"},
    {"game/PersianWords_Keyboard.txt", "ضصثقفغعهخحجچشسیبلاتنمکگظطزرذدپوژ"},
    {"game/EnglishWords_Keyboard.txt", "ABC"},
    {"game/LEVELS/PUZZLE_LEVELS.txt", "1"},
    {"game/LEVELS/GAME_PUZZLES.json", R"({"Puzzle": [{"Puzzle": "vase"}]})"},
    {Chapter, R"({"Levels": [{"Question": [{"Text": "?", "Reply": "آب انار"},
        {"Asset": "photo_key", "Reply": "در"}, {"Text": "خوراکِ نانوا", "Reply": "نان"}]}]})"},
    {English, R"({"Levels": [{"Question": [{"Text": "?", "Reply": "ABBA"},
        {"Text": "?", "Reply": "CAB"}, {"Text": "?", "Reply": "BAA"}]}]})"},
    {"game/GamePuzzle/vase.png.svg", R"(<svg viewBox="0 0 8 4"><rect width="8" height="4" fill="red"/></svg>)"},
    {"game/PUZZLE/PHOTO/photo_key.svg", ""},
    {"game/PUZZLE/SOUND/sound_bell.wav", ""},
    {"game/art/characters/mahtab_1.svg", ""},
    {"game/BOOKSTORY/Story_1.txt", "Once upon a time."},
    {"game/tables/stories.json", R"({"NormalStory": [{"Name": "opening"}], "SpecialStory": []})"},
    {Talk, R"({"Story": [{"Pose": 1}]})"},
    {Words, R"([{"Reply": "مسواک"}])"},
    {"server/pools/challenges.json", R"([{"Reply": "پشمک"}])"},
    {Notices, R"({"Notices": ["عتیقه‌های تازه از راه می‌رسند"]})"},
};

class PackerTest : public testing::Test {
protected:
    PackerTest()
    {
        // Every test starts from its own copy of the sound content, so it may change or remove
        // files freely.
        for (const auto& [file, bytes] : SoundContent)
            Write(file, bytes);
        // The list lies outside the source folder. Its words try the filter: one of two letters,
        // one of ten, one with a half-space and one with an Arabic kaf.
        Packer::ReplaceFile(root_.filePath("words.dic"),
                            "5\nآب\nآبادان\nمی‌رود\nكتاب\nدانشگاهیان\n");
    }

    void Write(const QString& file, const QByteArray& bytes) { Packer::ReplaceFile(source_.filePath(file), bytes); }
    QByteArray Packed(const QString& file) const { return Packer::ReadFile(output_.filePath(file)); }

    // Gives the findings one per line, so an empty string means that the content was accepted.
    // Calling it again packs into the same output folder, which the tests of repeated runs rely
    // on.
    std::string Pack() const
    {
        const Packer::Sources sources{source_, source_.filePath("settings.json"), root_.filePath("words.dic")};
        return Packer::Pack(sources, output_).join('\n').toStdString();
    }

    // Declared before the two folders, whose initialisers take their paths from it.
    QTemporaryDir root_;
    QDir source_{root_.filePath("source")};
    QDir output_{root_.filePath("output")};
};

TEST_F(PackerTest, RendersPicturesAndListsTheWordsThatCanBeTyped)
{
    ASSERT_EQ(Pack(), "");
    // The drawing's view box is 8 by 4, so at that size (7, 3) is its far corner. The output drops
    // only the last suffix: vase.png.svg becomes vase.png.
    EXPECT_EQ(QImage::fromData(Packed("game/GamePuzzle/vase.png")).pixelColor(7, 3), Qt::red);
    EXPECT_EQ(Packed("game/VelmorintaDictionary3.txt").toStdString(), "آبادان\nمسواک\nمیرود\nپشمک\nکتاب\n");
}

TEST_F(PackerTest, EnciphersLevelsAndStoriesUnderTheCurrentSecret)
{
    using namespace Game::Utility::Security;
    ASSERT_EQ(Pack(), "");
    const QByteArray secret = "vutsrqponmlkjihgfedcba9876543210";
    // Only the settings change between the two runs, so a packer that looked at nothing but each
    // file's own bytes would leave the old ciphertext in place and the deciphering below would
    // fail.
    Write("settings.json", R"({"ApplicationSecret":")" + secret + R"("})");
    ASSERT_EQ(Pack(), "");

    // The secret has 32 bytes, so mid(16) is its last 16, the length of one AES block.
    for (const char* file : {Chapter, Talk, "game/BOOKSTORY/Story_1.txt"})
        EXPECT_EQ(Decipher(Cipher::AesCbc, secret, secret.mid(16), Packed(file)), SoundContent.at(file)) << file;
    // The English levels and the puzzle list are packed as plain text, unlike the Persian chapter.
    for (const char* file : {English, "game/LEVELS/GAME_PUZZLES.json"})
        EXPECT_EQ(Packed(file), SoundContent.at(file)) << file;
}

TEST_F(PackerTest, RedoesOnlyWhatChangedAndRemovesOnlyItsOwnLeftovers)
{
    for (const char* file : {"kept.txt", "changed.txt", "gone.txt"})
        Write(file, "old");
    ASSERT_EQ(Pack(), "");
    // Marks the output by hand: had the second run written kept.txt again, it would read "old"
    // instead.
    Packer::ReplaceFile(output_.filePath("kept.txt"), "untouched");
    // The packer did not write this file, so the clean-up that removes gone.txt has to pass it by.
    Packer::ReplaceFile(output_.filePath("foreign.wav"), "untouched");
    Write("changed.txt", "newer");
    source_.remove("gone.txt");

    ASSERT_EQ(Pack(), "");
    EXPECT_EQ(Packed("kept.txt"), "untouched");
    EXPECT_EQ(Packed("foreign.wav"), "untouched");
    EXPECT_EQ(Packed("changed.txt"), "newer");
    EXPECT_FALSE(output_.exists("gone.txt"));
}

TEST_F(PackerTest, NamesThePlaceOfEachFault)
{
    const struct {
        const char* File;
        const char* Sound;
        const char* Faulty;
        const char* Finding;
    } cases[]{
        {Chapter, "نان", "نا\u064A", "Chapter_1.json, level 1, row 3: the letter U+064A is not on the keyboard"},
        {Chapter, "نان", "ابانار", "level 1, row 3: repeats the answer"},
        {Chapter, "آب انار", "آب", "level 1: the width 3 is outside 4 to 16"},
        {Chapter, R"({"Asset": "photo_key", "Reply": "در"},)", "", "level 1: needs at least 3 rows"},
        {Chapter, "photo_key", "photo_lock", "level 1, row 2: missing asset photo_lock"},
        {Chapter, "photo_key", "video_lock", "level 1, row 2: missing clip video_lock"},
        {Chapter, "photo_key", "lock",
         "level 1, row 2: an asset's name must contain \"photo\", \"video\" or \"sound\""},
        {Chapter, R"({"Asset": "photo_key")", R"({"Asset": "sound_bell")",
         "level 1, row 2: a sound clue needs words that lead to its answer without the sound"},
        {Chapter, R"({"Asset": "photo_key")", R"({"Text": "این صدای چیست؟", "Asset": "sound_bell")",
         "level 1, row 2: a sound clue needs words"},
        {Chapter, R"({"Asset": "photo_key")",
         R"({"Text": "آویز گردن بزغاله که چنین صدایی دارد", "Asset": "sound_bell")",
         "level 1, row 2: a sound clue must not point at the sound"},
        {Chapter, R"({"Asset": "photo_key")",
         R"({"Text": "این صدا از گردن بزغاله می‌آید", "Asset": "sound_bell")",
         "level 1, row 2: a sound clue must not point at the sound"},
        {Chapter, R"({"Asset": "photo_key")",
         R"({"Text": "آنچه می‌شنوی از گردن بزغاله می‌آید", "Asset": "sound_bell")",
         "level 1, row 2: a sound clue must not point at the sound"},
        {English, R"({"Text": "?", "Reply": "CAB"})",
         R"({"Text": "It makes such a sound", "Asset": "sound_bell", "Reply": "CAB"})",
         "ENGLISH_LEVELS/Chapter_1.json, level 1, row 2: a sound clue must not point at the sound"},
        {Chapter, "خوراکِ نانوا", "سنگک، نان‌های ریگی",
         "level 1, row 3: the clue holds its answer"},
        {Words, R"("Reply")", R"("Question": "مسواک بزن!", "Reply")",
         "words.json, word 1: the clue holds its answer"},
        {Chapter, "]}]}", "", "Chapter_1.json: [json.exception.parse_error"},
        {"game/LEVELS/PUZZLE_LEVELS.txt", "1", "2", "has 1 levels, but the chapter list says 2"},
        {Words, "مسواک", "موش", "words.json, word 1: is not in the word list"},
        {Talk, "1", "5", "opening.json, line 1: the pose game/art/characters/mahtab_5 does not exist"},
        {Talk, "1", R"(1, "Event": 1)", "opening.json, line 1: Event 1 does not exist"},
        {Notices, "عتیقه\u200Cهای", "عتیقههای", R"(notices.json: "عتیقههای تازه از راه می)"},
        {Notices, "می\u200Cرسند", "می رسند", "needs the half-space of می\u200Cرسند"},
        {Notices, "تازه", "بزودی", "needs the half-space of به\u200Cزودی"},
        {Notices, "از راه می\u200Cرسند", "را بروز کنید", "needs the half-space of به\u200Cروز کنید"},
        {"game/BOOKSTORY/Story_1.txt", "time.", "time.\nبازیها", R"(Story_1.txt, line 2: "بازیها" needs)"},
    };
    for (const auto& [file, sound, faulty, finding] : cases) {
        // QByteArray::replace changes every match, so a case that replaces نان alters the clue
        // نانوا as well as the reply.
        Write(file, QByteArray(SoundContent.at(file)).replace(sound, faulty));
        // One alteration may cause several findings; the match asks only that the expected one is
        // among them.
        EXPECT_THAT(Pack(), HasSubstr(finding));
        // Without this the fault would still be there when a later case spoils another file.
        Write(file, SoundContent.at(file));
    }
}

} // namespace
