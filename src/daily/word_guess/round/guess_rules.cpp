/*
 * Holds the plain rules of a guess: the verdict for each letter, the removal of known letters and
 * the text of the clock.
 */
#include "daily/word_guess/round/guess_rules.h"

#include "core/timers/countdown_text.h"

namespace NewGame::DailyGame::Password {

// For the answer ABCD the guess AACE gives Correct, Wrong, Correct, None: the second A is Wrong
// although the only A is already placed.
std::vector<SpotType> PasswordCheck(const QString& answer, const QString& guess)
{
    std::vector<SpotType> verdicts;
    for (int place = 0; place < guess.size(); ++place) {
        // The size test lets a guess be longer than the answer.
        const bool isInPlace = place < answer.size() && answer[place] == guess[place];
        verdicts.push_back(isInPlace                       ? SpotType::Correct
                           : answer.contains(guess[place]) ? SpotType::Wrong
                                                           : SpotType::None);
    }
    return verdicts;
}

QString Without(QString letters, const QString& known)
{
    return letters.removeIf([&known](QChar letter) { return known.contains(letter); });
}

QString ElapsedText(int seconds)
{
    return Game::Events::ClockText(std::chrono::seconds(seconds));
}

} // namespace NewGame::DailyGame::Password
