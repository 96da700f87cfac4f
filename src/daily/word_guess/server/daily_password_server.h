#pragma once

#include "daily/common/mode_gate.h"
#include "daily/word_guess/records/daily_level.h"

namespace NewGame::DailyGame::Password {

/// The configuration of the word guess.
struct GameServer : ModeConfiguration {
    int RewardDay = 0;             ///< The period of the gift days.
    int RestartDays = 0;           ///< Days without a win after which the series starts again.
    int DailyBuildPlayFriends = 0; ///< Challenges that a player may build in a day; 0 for any number.

    JSON_RECORD(GameServer, Active, ActiveVersion, StartParse, RewardDay, RestartDays, DailyBuildPlayFriends, Tips,
                TipsDialog, ForceUpdate, Error)
};

enum class LevelType { Daily, Friends };

namespace DailyPasswordServer {

/// The hosts of the configuration, in the order in which they are tried.
QStringList GetServer(const QString& name);

/// Nothing, after a dialog that says why, when the mode may not open.
Task<std::optional<GameServer>> Get();
/// The word of a Persian yyyymmdd date. Nothing when the file is missing, malformed or without an answer.
Task<std::optional<DailyLevel>> Level(QString date, LevelType type);

} // namespace DailyPasswordServer
} // namespace NewGame::DailyGame::Password
