#pragma once

#include <QStringList>

namespace Packer {

/// The word guess and friends' challenges take words of this many letters.
inline constexpr qsizetype ShortestWord = 4;
inline constexpr qsizetype LongestWord = 7;

/// An answer as the board spells it.
QString Normalise(QString answer);

/// One word a line: those of `candidates` that can be typed on `keyboard` as a guess, sorted, each once.
QByteArray BuildWordList(const QStringList& candidates, const QString& keyboard);

} // namespace Packer
