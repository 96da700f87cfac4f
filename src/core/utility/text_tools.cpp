#include "core/utility/text_tools.h"

#include "platform/scene/display.h"
#include "platform/widgets/label.h"

#include <QLocale>

namespace Game::Utility {
namespace {

constexpr char16_t PersianZero = u'\u06F0';
constexpr char16_t ArabicIndicZero = u'\u0660';

void ReplaceDigits(QString& text, char16_t zero, char16_t newZero)
{
    for (QChar& character : text) {
        if (const int digit = character.unicode() - zero; digit >= 0 && digit <= 9)
            character = static_cast<char16_t>(newZero + digit);
    }
}

} // namespace

QString ConvertPersianDigitsToEnglish(QString text)
{
    ReplaceDigits(text, PersianZero, u'0');
    ReplaceDigits(text, ArabicIndicZero, u'0');
    return text;
}

QString PersianNumberUtility::ToPersianDigits(QString text)
{
    return Platform::PersianNumerals(std::move(text));
}

QString GetNumbers(QString text)
{
    return text.removeIf([](QChar character) { return !character.isDigit(); });
}

QString GetStrings(QString text)
{
    return text.removeIf([](QChar character) { return !character.isLetter(); });
}

QString FormatNumberWithCommas(qint64 number)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(number);
}

QString NumberFormatter(int number)
{
    return QString::asprintf("%.2d", number);
}

QString CountText(qint64 count, qint64 goal)
{
    return QString("%1 از %2").arg(count).arg(goal);
}

QString GainText(qint64 amount)
{
    // A right-to-left mark before the sign keeps it at the number's right, also in a label of digits alone, which
    // is laid out left to right.
    const QString sign = Platform::Display::Instance()->RightToLeft() ? "\u200F+" : "+";
    return sign + QString::number(amount);
}

qint64 GetToman(qint64 rials)
{
    return std::max<qint64>(rials, 0) / 10;
}

QByteArray GetBytes(const QString& text)
{
    return text.toUtf8();
}

QString GetString(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes);
}

QStringList GetLinesString(const QString& text)
{
    return text.split(u'\n');
}

QString ReverseString(QString text)
{
    std::reverse(text.begin(), text.end());
    return text;
}

QString WithoutDirectionControls(QString text)
{
    return text.removeIf([](QChar character) {
        const char16_t code = character.unicode();
        return (code >= u'\u202A' && code <= u'\u202E') || (code >= u'\u2066' && code <= u'\u2069');
    });
}

} // namespace Game::Utility
