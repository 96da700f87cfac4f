#pragma once

#include <QString>

// Checks of what the player types. None accepts the empty text.
namespace Game::Utility {

bool IsEmail(const QString& text);
bool IsNickName(const QString& text);
bool IsUsername(const QString& text);
bool IsGift(const QString& text);
/// Whether there is a Latin digit anywhere in the text.
bool IsNumber(const QString& text);
bool IsDiscriminator(const QString& text);
bool IsID(const QString& text);
bool IsEnglishName(const QString& text);
bool IsPassword(const QString& text);
bool IsValidMobileNumber(const QString& text);
/// Whether there is a Latin letter or digit anywhere in the text.
bool IsEnglishLetter(const QString& text);

} // namespace Game::Utility
