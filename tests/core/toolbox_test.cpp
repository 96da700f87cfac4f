/*
 * Exercises small helpers that share no state with one another: input checks, digit and price
 * texts, text direction, version comparison, JSON records and an object pool. Most tests walk a
 * table of inputs with their expected results, so a new case is usually one more row. Those that
 * set the app version or the display direction change objects shared with other code, and so they
 * do it before calling the helper that reads them.
 */
#include "core/hub/text_correction.h"
#include "core/utility/object_pool.h"
#include "core/utility/reflection.h"
#include "core/utility/text_tools.h"
#include "core/utility/validation.h"
#include "core/utility/versions.h"
#include "platform/device/device.h"
#include "platform/scene/display.h"
#include "platform/widgets/label.h"
#include "support/sandbox_test.h"

#include <QTextLayout>

namespace {

using namespace Game::Utility;

TEST(Toolbox, ValidatesWhatThePlayerTypes)
{
    // Each row holds a check, the texts that it takes and those that it refuses. Many pairs sit on
    // a limit: a nickname of 15 letters passes and one of 16 fails, and a password of 8 characters
    // passes while one of 7 fails. IsNumber only wants a Latin digit somewhere, so a1b passes and
    // a lone Persian digit does not.
    const std::vector<std::tuple<bool (*)(const QString&), QStringList, QStringList>> cases{
        {IsEmail,
         {"a.b+c@d-e.info", "مهتاب@b.ir", "a@10.0.0.1"},
         {"", "a@@b.com", "a@b.store", "a@b.com.", "a..b@c.ir"}},
        {IsNickName, {"مهتاب a۱", QString(15, 'a')}, {"ab", QString(16, 'a'), "عل\u064A"}},
        {IsGift, {"YALDA"}, {"ABC", "AB-CD", QString(16, 'a')}},
        {IsNumber, {"a1b"}, {"abc", "۱"}},
        {IsPassword, {"Abcdef1!"}, {"abcdef1!", "Abcde1!"}},
        {IsValidMobileNumber, {"09123456789"}, {"09|23456789", "09423456789"}},
    };
    for (const auto& [accepts, good, bad] : cases) {
        // Membership in the good list is the expected answer, so a text must not stand in both
        // lists of a row.
        for (const QString& text : good + bad)
            EXPECT_EQ(accepts(text), good.contains(text)) << text.toStdString();
    }
}

TEST(Toolbox, TakesTheDirectionControlsOutOfAnotherPlayersText)
{
    // The first two rows cover the removed controls, U+202A to U+202E and U+2066 to U+2069. The
    // last holds the characters just outside those ranges, a direction mark and a tag, all of
    // which must stay.
    const std::pair<const char*, const char*> cases[] = {
        {"\u202Eسارا\u202C", "سارا"},
        {"\u202A\u202B\u202Da\u2066b\u2067c\u2068d\u2069", "abcd"},
        {"\u2029\u202F\u2065\u206A\u200F<b>", "\u2029\u202F\u2065\u206A\u200F<b>"},
    };
    for (const auto& [received, kept] : cases)
        EXPECT_EQ(WithoutDirectionControls(received), kept) << received;
}

using TypedText = SandboxTest;

TEST_F(TypedText, StaysOutOfTheLog)
{
    const QString purchaseId = "GPA.3345-1021";
    // The answers are ignored on purpose: what matters is that no check writes the text it was
    // given to the log.
    for (auto* accepts : {IsNumber, IsEmail, IsGift, IsNickName})
        accepts(purchaseId);
    EXPECT_THAT(Events().Mentioning("log", purchaseId), testing::IsEmpty());
}

TEST(Toolbox, TurnsAPriceTextIntoTomans)
{
    // The text mixes Persian and Arabic digits with two kinds of comma. It reads as 12345670
    // rials, and ten rials make a toman.
    const qint64 rials = GetNumbers(ConvertPersianDigitsToEnglish("۱۲,٣٤5,۶۷۰ ریال")).toLongLong();
    EXPECT_EQ(FormatNumberWithCommas(GetToman(rials)), "1,234,567");
    // A negative price gives 0 and not -5.
    EXPECT_EQ(GetToman(-50), 0);
}

TEST(Toolbox, GivesPersianDigitsAsALabelDrawsThemAndLeavesACodeAsTyped)
{
    // Digits next to capital Latin letters belong to a code and stay Latin, while those after a
    // small letter change. A comma between digits becomes the Persian separator.
    const std::pair<QString, QString> cases[] = {
        {"a09", "a۰۹"}, {"24,900", "۲۴٬۹۰۰"}, {"کد AB12C3: 4", "کد AB12C3: ۴"}, {"YALDA1404", "YALDA1404"}};
    Platform::Label label;
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(PersianNumberUtility::ToPersianDigits(text), shown) << text.toStdString();
        // The digit setting is made before the text is written, and the same label is used for
        // both settings, so neither may leave anything behind for the next.
        label.SetLatinDigits(false);
        WordGame::GameCenter::Language::FixedTextLines(&label, text);
        EXPECT_EQ(label.Text(), shown) << text.toStdString();
        label.SetLatinDigits(true);
        WordGame::GameCenter::Language::FixedTextLines(&label, text);
        EXPECT_EQ(label.Text(), text);
    }
}

TEST(Toolbox, WritesACountBeforeItsGoal)
{
    // The last row is above the 32-bit range, so a narrower integer on the way would show up as a
    // wrong number.
    const std::tuple<qint64, qint64, const char*> cases[] = {
        {0, 3, "۰ از ۳"},
        {11, 14, "۱۱ از ۱۴"},
        {25, 30, "۲۵ از ۳۰"},
        {5'000'000'000, 6'000'000'000, "۵۰۰۰۰۰۰۰۰۰ از ۶۰۰۰۰۰۰۰۰۰"},
    };
    for (const auto& [count, goal, shown] : cases)
        EXPECT_EQ(PersianNumberUtility::ToPersianDigits(CountText(count, goal)), shown) << count << " of " << goal;
}

/// Where the middle of the character at `index` is drawn, in a paragraph of the direction that a label gives it.
double DrawnAt(const QString& text, qsizetype index)
{
    // One Arabic-script letter anywhere makes the paragraph run from right to left. Digits and
    // signs do not count, so a bare gain is laid out from left to right.
    QTextLayout layout(text);
    const bool persian = std::ranges::any_of(text, [](QChar letter) { return letter.direction() == QChar::DirAL; });
    QTextOption option;
    option.setTextDirection(persian ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // Averaging the cursor positions before and after the character gives its middle in either
    // direction of writing. The index must therefore lie before the end of the text.
    return (line.cursorToX(static_cast<int>(index)) + line.cursorToX(static_cast<int>(index + 1))) / 2;
}

TEST(Toolbox, PutsTheSignOfAGainWhereTheReaderBegins)
{
    for (const bool persian : {true, false}) {
        // The direction is set before GainText is called, so that the gain is built for the reader
        // being tested.
        Platform::Display::Instance()->SetRightToLeft(persian);
        const QString gain = persian ? PersianNumberUtility::ToPersianDigits(GainText(25)) : GainText(25);
        // Alone, as a slot shows it, and inside a sentence.
        const QStringList texts = persian ? QStringList{gain, gain + " سکه", "جایزه: " + gain}
                                          : QStringList{gain, gain + " coins", "Prize: " + gain};
        for (const QString& text : texts) {
            const qsizetype sign = text.indexOf('+');
            // The sign is compared with the character after it: a reader of Persian begins at the
            // right and should meet the sign there first, others at the left.
            const bool signAtRight = DrawnAt(text, sign) > DrawnAt(text, sign + 1);
            EXPECT_EQ(signAtRight, persian) << text.toStdString();
        }
    }
    // The display is a single shared instance, so it is left running from right to left for the
    // tests that follow.
    Platform::Display::Instance()->SetRightToLeft(true);
}

TEST(Toolbox, ComparesVersions)
{
    using enum VersionType;
    Platform::Device().AppVersion = "1.2.3";
    // The columns are the version, the answer of CompareVersion and that of IsNeedUpdated. They
    // disagree about other versions: an older one is Old to the first and Unknown to the second,
    // and a newer one the reverse. Parts compare as numbers, so 1.10.0 is newer than 1.2.3.
    const std::vector<std::tuple<const char*, VersionType, VersionType>> cases{
        {"1.2.3", Updated, Updated}, {"1.2.2", Old, Unknown},       {"1.2.4", Unknown, Old},
        {"1.10.0", Unknown, Old},    {"1.2.3.0", Unknown, Updated}, {"1.2", Unknown, Unknown},
    };
    for (const auto& [version, compared, needed] : cases) {
        EXPECT_EQ(CompareVersion(version), compared) << version;
        EXPECT_EQ(IsNeedUpdated(version), needed) << version;
    }
    // A single number is an error here, while two parts merely give Unknown.
    EXPECT_THROW(IsNeedUpdated("2"), std::invalid_argument);
}

// Has one field of each kind that the mapping treats differently; Level and Wide differ only in
// width.
struct Sample {
    QString Name;
    bool Flag = false;
    int Level = 0;
    qint64 Wide = 0;

    JSON_RECORD(Sample, Name, Flag, Level, Wide)
};

TEST(Toolbox, MapsRecords)
{
    // Keys match by exact case, so the lower-case name leaves Name empty. 5000000000 does not fit
    // an int and leaves Level at 0, while Wide takes it whole.
    const auto read =
        DictionaryToObject<Sample>(Json::parse(R"({"name": "x", "Level": 5000000000, "Wide": 5000000000})"));
    EXPECT_EQ(GetJsonVariablesOfClass(*read), R"(["",false,0,5000000000])");
    EXPECT_THROW(DictionaryToObject<Sample>(Json::parse(R"({"Level": "x"})")), Json::exception);
    // Empty here means an empty text or false; numbers stay even when they are 0.
    EXPECT_EQ(DumpJson(ObjectToDictionaryIgnoreEmpty(std::vector<Sample>(1))), R"([{"Level":0,"Wide":0}])");
    // A listed field is left out unless it equals the value paired with it. Level is 0 and stays,
    // Wide is 0 but paired with 1 and goes, Name has no pair and goes, and Flag is not listed and
    // stays.
    EXPECT_EQ(DumpJson(ObjectToDictionary(Sample(), {"Name", "Level", "Wide"}, {{"Level", 0}, {"Wide", 1}})),
              R"({"Flag":false,"Level":0})");
}

using ObjectPool = SandboxTest;

TEST_F(ObjectPool, PlacesCopiesAndUsesReleasedOnesAgain)
{
    // The template has an offset and a scale of its own, to prove that the pool resets a copy to
    // position 0 and scale 1.
    QQuickItem* parent = Show("Item { property Component stuff: Item { x: 5; scale: 2 } }");
    GenerateByObjectPool pool(parent->property("stuff").value<QQmlComponent*>(), false);
    QQuickItem* first = pool.GenerateUI(parent, true, 0);
    QQuickItem* second = pool.GenerateUI(parent, true, 0);
    // With 0 as the last argument a copy goes in front of its siblings, so the newest comes first.
    EXPECT_THAT(parent->childItems(), testing::ElementsAre(second, first));
    EXPECT_TRUE(first->isVisible() && first->x() == 0 && first->scale() == 1);

    pool.Release(second);
    EXPECT_FALSE(second->isVisible());
    // The hidden copy is used again, so there are still two children. Without an index it moves to
    // the end.
    pool.GenerateUI(parent);
    EXPECT_THAT(parent->childItems(), testing::ElementsAre(first, second));
}

} // namespace
