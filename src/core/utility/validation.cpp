#include "core/utility/validation.h"

#include <QRegularExpression>

namespace Game::Utility {
namespace {

constexpr auto EMAIL_PATTERN = R"re(^[\w!#$%&'*+\-/=?\^_`{|}~]+(\.[\w!#$%&'*+\-/=?\^_`{|}~]+)*)re"
                               R"re(@((([\-\w]+\.)+[a-zA-Z]{2,4})|(([0-9]{1,3}\.){3}[0-9]{1,3}))$)re";
constexpr auto NICKNAME_PATTERN = "^[ چجحخهعغفقصضگکمنتاآلبیسشثوپدذرزژطظـئa-zA-Z0-9۰-۹]{3,15}$";
constexpr auto USERNAME_PATTERN = "^[a-zA-Z0-9]{4,20}$";
constexpr auto GIFT_CODE = "^[a-zA-Z0-9]{4,15}$";
constexpr auto NUMBER_PATTERN = "[0-9]";
constexpr auto USERNAME_AND_DISCRIMINATOR_PATTERN = "^[a-zA-Z0-9]{4,20}#[0-9]{4}$";
constexpr auto ID_PATTERN = "^[a-zA-Z0-9]{32}$";
constexpr auto ENGLISH_PATTERN = "^[a-zA-Z0-9]{1,}$";
constexpr auto PASSWORD_PATTERN = "^(?=.*?[A-Z])(?=.*?[a-z])(?=.*?[0-9])(?=.*?[#?!@$%^&*-]).{8,}$";
constexpr auto MOBILE_NUMBER_PATTERN = "^09[0-3][0-9]{8}$";

bool Matches(const QString& text, QString pattern)
{
    // A word character is a letter, digit, mark or connector of any script. Each use above is inside brackets.
    pattern.replace(R"(\w)", R"(\p{L}\p{Nd}\p{Mn}\p{Pc})");
    return QRegularExpression(pattern).match(text).hasMatch();
}

} // namespace

bool IsEmail(const QString& text)
{
    return Matches(text, EMAIL_PATTERN);
}

bool IsNickName(const QString& text)
{
    return Matches(text, NICKNAME_PATTERN);
}

bool IsUsername(const QString& text)
{
    return Matches(text, USERNAME_PATTERN);
}

bool IsGift(const QString& text)
{
    return Matches(text, GIFT_CODE);
}

bool IsNumber(const QString& text)
{
    return Matches(text, NUMBER_PATTERN);
}

bool IsDiscriminator(const QString& text)
{
    return Matches(text, USERNAME_AND_DISCRIMINATOR_PATTERN);
}

bool IsID(const QString& text)
{
    return Matches(text, ID_PATTERN);
}

bool IsEnglishName(const QString& text)
{
    return Matches(text, ENGLISH_PATTERN);
}

bool IsPassword(const QString& text)
{
    return Matches(text, PASSWORD_PATTERN);
}

bool IsValidMobileNumber(const QString& text)
{
    return Matches(text, MOBILE_NUMBER_PATTERN);
}

bool IsEnglishLetter(const QString& text)
{
    return Matches(text, "[a-zA-Z0-9]");
}

} // namespace Game::Utility
