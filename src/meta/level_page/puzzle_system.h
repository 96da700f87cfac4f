#pragma once

#include "meta/chest/level_reward.h"
#include "meta/level_page/collect_bar.h"
#include "meta/level_page/collect_counter.h"

/// The chapter picture and its bar of pieces, one for each won level.
class PuzzleSystem : public CollectBar {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(LevelReward, PuzzleReward, puzzleReward)

    /// The picture of the last finished chapter, or the first one before any is.
    PUBLISHED(QString, Picture, picture)
    /// The chapter whose pieces are being collected, and the picture that they make.
    PUBLISHED(int, Chapter, chapter)
    PUBLISHED(QString, PiecePicture, piecePicture)
    PUBLISHED(int, Pieces, pieces)
    PUBLISHED(int, PieceCount, pieceCount)
    /// The name of the antique that `Picture` shows once it is not the one being collected; empty before any is
    /// finished.
    PUBLISHED(QString, FinishedName, finishedName)
    /// No level is left, and the bar is put away.
    PUBLISHED(bool, Locked, locked)
    /// The finished picture is on show, under this name.
    PUBLISHED(bool, CompletedEvent, completedEvent)
    PUBLISHED(QString, PuzzleNameText, puzzleName)

public:
    void InitPuzzle();

    /// Flies the won piece to the bar. True when it is the picture's last.
    Task<bool> CollectPuzzle();
    /// Counts the piece that has landed.
    Task<> CountPiece();
    /// Shows the finished picture until its reward has been taken, then moves on to the next chapter.
    Task<> FinishPicture();

    Q_INVOKABLE void CollectRewardPuzzle();

signals:
    void pieceAdded();
    void nextPuzzleEvent();

private:
    void OnCreated() override;

    void PickupPuzzle(int number);
    void PuzzleRewardClose() { puzzlePickReward_ = true; }

    CollectCounter collects_;
    bool isRewardWaiting_ = false;
    bool puzzlePickReward_ = false;
};
