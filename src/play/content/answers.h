#pragma once

#include "play/content/level_records.h"

/// An answer as it is typed: without spaces, and with the letters that the keyboard lacks made plain.
QString NormaliseReply(QString reply);

AssetType AssetTypeOf(const QString& assetName);

/// The length of the longest answer.
int RowWidth(const CrossLevel& level);

/// False for a level that would be won without a letter typed.
bool IsPlayable(const CrossLevel& level);

enum class Verdict {
    Wrong,
    Half, ///< Wrong, but so nearly right that the right letters stay.
    Right,
};

/// Judges a full row.
Verdict Judge(const QString& typed, const QString& answer);
