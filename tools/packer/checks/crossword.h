#pragma once

#include "packer/checks/inspection.h"

#include <QHash>

namespace Packer {

/// Checks a series of puzzles that share a keyboard and must not share an answer.
class PuzzleChecker {
public:
    struct Media {
        /// What the name of a picture clue contains.
        QString PictureWord;
        /// Where a clue's picture or sound may lie.
        QStringList Folders;
        /// Where a clue's clip must lie; empty where there are no clips.
        QString ClipFolder;
    };

    PuzzleChecker(Inspection& inspection, const QString& keyboardFile, Media media = {});

    /// Returns the number of cells that the answer takes.
    qsizetype CheckAnswer(const Json& row, const QString& place);
    /// A clue must not hold its answer, not even as a part of a word joined by a half-space.
    void CheckClue(const QString& clue, const Json& row, const QString& place);
    void CheckCrossword(const Json& level, std::size_t fewestRows, const QString& place);
    /// Lets the answers seen so far come again.
    void ForgetAnswers() { firstUses_.clear(); }

private:
    void CheckAsset(const QString& name, const QString& clue, const QString& place);

    Inspection& inspection_;
    Media media_;
    QString keyboard_;
    QHash<QString, QString> firstUses_;
};

} // namespace Packer
