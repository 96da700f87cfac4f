#pragma once

#include "daily/common/mode_gate.h"
#include "platform/audio/audio_clip.h"
#include "platform/widgets/sprites.h"
#include "play/content/level_records.h"

namespace NewGame::DailyGame::DailyGame {

/// The calendar's configuration.
struct DailyServer : ModeConfiguration {
    int UnlockPuzzle = 0; ///< The price of a locked day.
    bool UnlockVideoAd = false;
    /// The unlock videos allowed before a pause, and that pause in minutes.
    std::vector<int> VideoAdLimit;
    /// The coins of each chest.
    std::vector<int> PuzzleRewards;

    JSON_RECORD(DailyServer, Active, ActiveVersion, StartParse, UnlockPuzzle, UnlockVideoAd, VideoAdLimit,
                PuzzleRewards, Tips, TipsDialog, ForceUpdate, Error)
};

/// One day's file.
struct PuzzleDaily {
    BuildCrossLevel Levels;

    JSON_RECORD(PuzzleDaily, Levels)
};

/// The calendar's files on the content hosts. Each fetch gives nothing when it fails.
namespace DailyGameServer {

/// The configuration, if it lets the mode open; otherwise the player has been told why not.
Task<std::optional<DailyServer>> Get();
/// The crossword of a Persian yyyymmdd date. A file that the board could not play counts as none.
Task<std::optional<PuzzleDaily>> Level(int date);

Task<Sprite> GetPhoto(QString name);
Task<AudioClip> GetSound(QString name);
/// The media of all the puzzle's clues; nothing when any of them failed.
Task<std::optional<std::vector<DailyAssets>>> GetAssets(BuildCrossLevel puzzle);

} // namespace DailyGameServer
} // namespace NewGame::DailyGame::DailyGame
