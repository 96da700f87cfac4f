#pragma once

#include <QString>

namespace Game::Utility {

enum class Language { None, English, Persian, Other };

/// Whether the player gets the Persian content. `Display::RightToLeft` follows it.
bool PersianSupport();
/// The same by what detection found, whatever was chosen since; it does not itself detect.
bool PersianSupportOrginal();

/// Detects the language from the country at the first call.
Language GetLanguage();
void SetPersian();

/// In upper case; empty when none is known.
QString GetCountry();
QString GetCountryISO();

/// Turns the display to the direction of the content, once that is known.
void UpdateTextDirection();

} // namespace Game::Utility
