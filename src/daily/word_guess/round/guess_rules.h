#pragma once

#include <QString>

#include <vector>

namespace NewGame::DailyGame::Password {

/// The verdict on one letter of a guess.
enum class SpotType {
    None,    ///< Not in the answer.
    Wrong,   ///< In the answer, at another place.
    Correct, ///< At this place.
};

/// A verdict for each letter of the guess. Repeated letters are not counted off.
std::vector<SpotType> PasswordCheck(const QString& answer, const QString& guess);

/// `letters` less every one that occurs in `known`.
QString Without(QString letters, const QString& known);

/// How long a round has run, read as every other clock of the game reads.
QString ElapsedText(int seconds);

} // namespace NewGame::DailyGame::Password
