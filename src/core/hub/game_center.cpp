/*
 * Decides whether the shop may show, keeps hint counts, and formats amounts for display. The two
 * magnitude conversions share one row of letters, where the position gives the power of a
 * thousand. Shortening drops digits, so converting back need not give the original number.
 */
#include "core/hub/game_center.h"

#include "core/hub/market_type.h"
#include "core/utility/language.h"
#include "core/utility/saturating.h"
#include "core/utility/text_tools.h"

#include <charconv>

namespace WordGame::GameCenter {
namespace {

/// Each stands for a thousand times the one before.
constexpr QStringView Magnitudes = u"KMBT";

} // namespace

void SetDate(bool active, DateTime date)
{
    GameDate = {.Date = date, .Active = active};
}

bool CanShopping()
{
    using namespace Game::GameApp;

    // Asked first because it overrides the level gate. On Google Play a LastLevel of 5 then gives
    // false, while 6 leaves the answer to the last check.
    if (Game::Utility::PersianSupportOrginal())
        return true;
    if (App::Type() == MarketType::GooglePlay && LastLevel <= BlockedShopLevel)
        return false;
    return Game::Utility::PersianSupport();
}

int SetHints(CurrencyType hint, int number)
{
    const QString key = NameOf(hint) + "_Count";
    const int count = Store::LoadGame(key, 0);
    // Zero or less makes the call a plain read. With 3 stored and 2 added, 5 is saved and 3
    // returned.
    if (number > 0)
        Store::SaveGame(key, Game::Utility::SaturatingAdd(count, number));
    return count;
}

QString GetLongOnString(qint64 number)
{
    return (number <= 9 ? "0" : "") + QString::number(number);
}

QString GetLongToPrice(qint64 number)
{
    const bool isGrouped = number >= 10'000 && number <= 9'999'999;
    return isGrouped ? Game::Utility::FormatNumberWithCommas(number) : QString::number(number);
}

QString ConvertLongToString(qint64 number)
{
    QString digits = QString::number(number);
    // Seven digits give 2, the letter M; up to three digits give 0 and come back unchanged, as do
    // sixteen or more.
    const qsizetype magnitude = (digits.size() - 1) / 3;
    if (magnitude < 1 || magnitude > Magnitudes.size())
        return digits;

    const float quotient = static_cast<float>(number) / static_cast<float>(std::pow(1000.0, magnitude));
    std::array<char, 32> buffer{};
    // Stops one short of the end, so the zero-filled buffer always ends the text.
    std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, quotient, std::chars_format::fixed);
    QString text = buffer.data();
    if (const qsizetype point = text.indexOf(u'.'); point >= 0)
        text.truncate(point + 2);
    return text + Magnitudes[magnitude - 1];
}

qint64 ConvertStringToLong(const QString& text)
{
    // An unknown letter gives -1 + 1 = 0. For "1.2K" the result is 1, and 1.2 times 1000 gives
    // 1200.
    const qsizetype magnitude = text.isEmpty() ? 0 : Magnitudes.indexOf(text.back()) + 1;
    if (magnitude == 0)
        return 0;

    bool isNumber = false;
    const double number = text.chopped(1).toDouble(&isNumber);
    if (!isNumber)
        throw std::invalid_argument(text.toStdString() + " is not a number");
    return std::llrint(number * std::pow(1000.0, magnitude));
}

} // namespace WordGame::GameCenter
