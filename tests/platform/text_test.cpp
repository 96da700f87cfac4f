/*
 * Checks text markup, Persian numerals and JSON records through tables of inputs and expected
 * results. The JSON part covers two readers: a lenient one that falls back on defaults, and a
 * strict one that accepts only what the writer could have produced. Both are paired with the
 * writer to show that text survives a round trip unchanged.
 */
#include "platform/data/json.h"
#include "platform/widgets/label.h"
#include "platform/widgets/markup.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform::Markup;

TEST(Markup, KnowsThreeTagsAndLeavesTheRestAsText)
{
    const QColor red(Qt::red);
    // A span holds text, colour, size and boldness, with 50 as the base size. A percentage counts
    // from that base and not from the enclosing tag, so 50% inside size 80 gives 25. A surplus
    // closing tag vanishes, and so does a tag with an unusable size, while unknown tags stay as
    // text.
    const std::vector<std::pair<QString, std::vector<Span>>> cases{
        {"a<color=#FF0000>b<b>c</b></color>d",
         {{"a", {}, 50}, {"b", red, 50}, {"c", red, 50, true}, {"d", {}, 50}}},
        {"<size=80>a<size=50%>b</size>c</size></size>d",
         {{"a", {}, 80}, {"b", {}, 25}, {"c", {}, 80}, {"d", {}, 50}}},
        {"<color=#FF000080>a", {{"a", QColor(255, 0, 0, 128), 50}}},
        {"<size=nan>a", {{"a", {}, 50}}},
        {"<img src=x> 1<2", {{"<img src=x> 1<2", {}, 50}}},
        {Escape("<b>a"), {{Escape("<b>a"), {}, 50}}},
    };
    for (const auto& [text, spans] : cases)
        EXPECT_EQ(Parse(text, 50), spans) << text.toStdString();
}

TEST(PersianNumerals, UseThePersianDigitsSeparatorsAndPercentSign)
{
    // A comma or point is replaced only between digits, so "1, 2. 3" keeps its own. Digits inside
    // a Latin code such as AB12C3 stay as they are.
    const std::vector<std::pair<QString, QString>> cases{
        {"24,900 تومان", "۲۴٬۹۰۰ تومان"}, {"۷,۹۰۰", "۷٬۹۰۰"},
        {"نسخه 1.0.12", "نسخه ۱٫۰٫۱۲"},   {"%75", "٪۷۵"},
        {"1, 2. 3", "۱, ۲. ۳"},           {"کد AB12C3: 4", "کد AB12C3: ۴"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Platform::PersianNumerals(text), shown) << text.toStdString();
}

struct Sample {
    QString Name = "default";
    qint64 Ticks = 0;
    std::optional<float> Share;
    JSON_RECORD(Sample, Name, Ticks, Share)
};

TEST(JsonRecords, KeepOrderExactNumbersAndDefaults)
{
    // The tick count is above 2^53, so passing it through a double would change its last digits
    // and fail the comparison.
    const QString text = R"({"Name":"نام","Ticks":638765432109876543,"Share":1.0})";
    EXPECT_EQ(ToJson(FromJson<Sample>(text).value()), text);
    // A null leaves the member's default in place, and a name that the record lacks is skipped.
    EXPECT_EQ(FromJson<Sample>(R"({"Name":null,"Other":1})").value().Name, "default");

    // The last entry nests 100,000 arrays, which has to be refused and not exhaust the stack.
    for (const QString& bad : QStringList{"", "null", "[]", "{", R"({"Ticks":"x"})", QString(100'000, '[')})
        EXPECT_FALSE(FromJson<Sample>(bad)) << bad.left(20).toStdString();
}

struct Part {
    int Count = 0;
    bool Seen = false;
    JSON_RECORD(Part, Count, Seen)
};

struct Whole {
    QString Name;
    std::optional<QString> Last;
    qint64 Total = 0;
    std::vector<int> Counts;
    std::vector<Part> Parts;
    QString Added; ///< Not written by earlier versions.

    // The strict reader lets a member named here be absent. If it is present it must still have
    // its type, so a null is refused.
    static constexpr std::array LaterMembers{"Added"};
    JSON_RECORD(Whole, Name, Last, Total, Counts, Parts, Added)
};

TEST(JsonRecords, AsWrittenHoldEveryMemberOfItsWrittenTypeAndIntegersWhole)
{
    // 5000000000 does not fit 32 bits. It is valid for the 64-bit Total, while the same number in
    // Counts is among the damaged cases below.
    const QString sound = R"({"Name":"a","Last":null,"Total":5000000000,"Counts":[1,2],)"
                          R"("Parts":[{"Count":3,"Seen":true}],"Added":"b"})";
    EXPECT_EQ(ToJson(FromJsonAsWritten<Whole>(sound).value()), sound);
    // A member that earlier versions did not write, and one that no version reads.
    EXPECT_TRUE(FromJsonAsWritten<Whole>(R"({"Name":"a","Last":"x","Total":-1,"Counts":[],"Parts":[],"Other":1})"));

    // The spelling of a number counts as well as its value: 2.0 and 1e3 are whole but are refused
    // for integer members. An optional member may be null, yet leaving out Last is refused.
    const std::vector<QString> damaged{
        // Missing, or null where the game writes a value: at the top, inside a list, the later member when null.
        R"({"Last":null,"Total":5,"Counts":[],"Parts":[]})",
        R"({"Name":"a","Total":5,"Counts":[],"Parts":[]})",
        R"({"Name":null,"Last":null,"Total":5,"Counts":[],"Parts":[]})",
        R"({"Name":"a","Last":null,"Total":5,"Counts":null,"Parts":[]})",
        R"({"Name":"a","Last":null,"Total":5,"Counts":[],"Parts":[{"Count":3}]})",
        R"({"Name":"a","Last":null,"Total":5,"Counts":[],"Parts":[{"Count":null,"Seen":true}]})",
        R"({"Name":"a","Last":null,"Total":5,"Counts":[],"Parts":[],"Added":null})",
        // An integer that is not whole, or that its field cannot hold.
        R"({"Name":"a","Last":null,"Total":2.5,"Counts":[],"Parts":[]})",
        R"({"Name":"a","Last":null,"Total":2.0,"Counts":[],"Parts":[]})",
        R"({"Name":"a","Last":null,"Total":18446744073709551615,"Counts":[],"Parts":[]})",
        R"({"Name":"a","Last":null,"Total":5,"Counts":[1,2.5],"Parts":[]})",
        R"({"Name":"a","Last":null,"Total":5,"Counts":[5000000000],"Parts":[]})",
        R"({"Name":"a","Last":null,"Total":5,"Counts":[],"Parts":[{"Count":1e3,"Seen":true}]})",
        // Of another type.
        R"({"Name":7,"Last":null,"Total":5,"Counts":[],"Parts":[]})",
        R"({"Name":"a","Last":null,"Total":"5","Counts":[],"Parts":[]})",
        R"({"Name":"a","Last":null,"Total":5,"Counts":[],"Parts":[{"Count":1,"Seen":1}]})",
        "{}",
        "[]",
    };
    for (const QString& text : damaged)
        EXPECT_FALSE(FromJsonAsWritten<Whole>(text)) << text.toStdString();
}

} // namespace
