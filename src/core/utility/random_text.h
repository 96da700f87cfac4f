#pragma once

#include <QString>

namespace Game::Utility {

/// Latin letters and digits.
QString GenerateRandom(int length);
QString GenerateRandomBySymbols(int length);
/// Digits; four to six of them when no length is given.
QString NumberRandom(int length = 0);

/// A version 4 UUID in lower case, with hyphens.
QString RandomGuid();
/// 32 hexadecimal digits.
QString RandomMD5();

} // namespace Game::Utility
