#pragma once

#include "core/time/date_time.h"
#include "daily/word_guess/records/password_store.h"

#include <span>

namespace NewGame::DailyGame::Password {

/// A challenge as the player has written it.
struct ChallengeDraft {
    static constexpr int ShortestAnswer = 4;
    static constexpr int LongestAnswer = 7;
    static constexpr int LongestName = 20;
    static constexpr int LongestClue = 120;

    /// Tidies what was typed into the three fields.
    static ChallengeDraft FromInputs(const QString& name, const QString& question, const QString& reply);

    /// What to tell the player when it cannot be played on a keyboard with these keys.
    std::optional<QString> Fault(const QString& keys) const;

    QString Name;
    QString Question;
    QString Reply;
};

/// The letters of the keyboard that challenges are played on, from its layout.
QString ChallengeKeys();
/// Whether every letter of the answer has a key among `keys`.
bool IsTypable(const QString& reply, const QString& keys);

/// What the list of friend games says of one of them.
struct ChallengeStatus {
    static ChallengeStatus Of(const PasswordStore& slot, DateTime now);

    QString State;
    QString Action; ///< The main button's label.
    bool IsOver = false;
    bool IsLost = false;
    bool OnlyShare = false; ///< It is the player's own.
};

/// The slots that hold a challenge, the won ones first.
std::vector<PasswordStore> ListedChallenges(std::span<const PasswordStore> store);

} // namespace NewGame::DailyGame::Password
