#include "daily/word_guess/round/guess_rules.h"

namespace NewGame::DailyGame::Password {

std::vector<SpotType> PasswordCheck(const QString& answer, const QString& guess)
{
    std::vector<SpotType> verdicts;
    for (int place = 0; place < guess.size(); ++place) {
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
    const QString text = QString::asprintf("%02d:%02d", seconds % 60, seconds / 60 % 60);
    return seconds < 3600 ? text : text + QString::asprintf(":%02d", seconds / 3600);
}

} // namespace NewGame::DailyGame::Password
