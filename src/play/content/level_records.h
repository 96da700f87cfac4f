#pragma once

#include "platform/data/json.h"

#include <vector>

enum class AssetType { NONE, PHOTO, VIDEO, SOUND };

/// One clue and its answer as written.
struct Questions {
    QString Text;
    QString Asset; ///< The name of its picture or sound; empty for none.
    QString Reply;

    JSON_RECORD(Questions, Text, Asset, Reply)
};

struct CrossLevel {
    QString Id;
    QString Letter; ///< The letters that the victory panel shows, joined by commas.
    std::vector<Questions> Question;

    JSON_RECORD(CrossLevel, Id, Letter, Question)
};

/// A chapter file.
struct CrossBoard {
    std::vector<CrossLevel> Levels;

    JSON_RECORD(CrossBoard, Levels)
};

using BuildQuestion = Questions;

/// A puzzle that a daily mode hands to the board.
struct BuildCrossLevel {
    QString Id;
    std::vector<BuildQuestion> Question;

    JSON_RECORD(BuildCrossLevel, Id, Question)
};

namespace NewGame::DailyGame::DailyGame {

/// The downloaded media of one clue of a calendar puzzle. Each is empty when the clue has none.
struct DailyAssets {
    int Id = 0; ///< The clue's row.
    QString Photo;
    QString Sound;
    QString Video;
};

} // namespace NewGame::DailyGame::DailyGame
