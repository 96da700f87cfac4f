#pragma once

#include "core/time/date_time.h"
#include "play/content/answers.h"

namespace NewGame::DailyGame::Password {

/// One word to guess.
struct DailyLevel {
    /// The cells of a row.
    int Length() const { return static_cast<int>(NormaliseReply(Reply).size()); }

    QString Name;
    QString Question; ///< The clue; may be empty.
    QString Reply;
    DateTime Date; ///< When it was fetched.

    JSON_RECORD(DailyLevel, Name, Question, Reply)
};

} // namespace NewGame::DailyGame::Password
