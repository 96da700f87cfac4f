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
    const QString text = R"({"Name":"نام","Ticks":638765432109876543,"Share":1.0})";
    EXPECT_EQ(ToJson(FromJson<Sample>(text).value()), text);
    EXPECT_EQ(FromJson<Sample>(R"({"Name":null,"Other":1})").value().Name, "default");

    for (const QString& bad : QStringList{"", "null", "[]", "{", R"({"Ticks":"x"})", QString(100'000, '[')})
        EXPECT_FALSE(FromJson<Sample>(bad)) << bad.left(20).toStdString();
}

} // namespace
