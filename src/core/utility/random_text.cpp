#include "core/utility/random_text.h"

#include "core/security/cipher.h"
#include "platform/device/random.h"

namespace Game::Utility {
namespace {

constexpr std::string_view RANDOM_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view RANDOM_CHARS_BY_SYMBOLS =
    R"chars(ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789~!@#$%^&*()_+=/.,';\|][{}><?`)chars";
constexpr std::string_view RANDOM_NUMBERS = "0123456789";

QString Draw(std::string_view alphabet, int length)
{
    QString text;
    while (text.size() < length)
        text += QLatin1Char(Platform::Random::Pick(alphabet));
    return text;
}

} // namespace

QString GenerateRandom(int length)
{
    return Draw(RANDOM_CHARS, length);
}

QString GenerateRandomBySymbols(int length)
{
    return Draw(RANDOM_CHARS_BY_SYMBOLS, length);
}

QString NumberRandom(int length)
{
    return Draw(RANDOM_NUMBERS, length > 0 ? length : Platform::Random::Below(4, 7));
}

QString RandomGuid()
{
    QString guid;
    for (const char place : std::string_view("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"))
        guid += place == 'x' ? Draw("0123456789abcdef", 1) : place == 'y' ? Draw("89ab", 1) : QString(place);
    return guid;
}

QString RandomMD5()
{
    return Security::Md5(RandomGuid());
}

} // namespace Game::Utility
