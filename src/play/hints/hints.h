#pragma once

#include "platform/scene/scene_component.h"
#include "platform/widgets/sprites.h"
#include "play/hints/auto_hints.h"

#include <span>

class BlockLetter;
class Letter;

/// Everything that reveals letters for the player. The paid hints, the gifts of videos and solved rows, and the
/// reveals that they share have a source file each.
class Hints : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, RingIcon, ringIcon)
    PUBLISHED(QString, BlastIcon, blastIcon)
    PUBLISHED(QString, WordIcon, wordIcon)
    PUBLISHED(QString, BoxIcon, boxIcon)
    /// Flies out of an opened chest.
    PUBLISHED(QString, BoxGlow, boxGlow)
    REFERENCE(AutoHints, AutoHelp, autoHelp)
    /// Plays when a blast starts.
    REFERENCE(QQuickItem, HintMore, hintMore)

public:
    static inline Slot<Hints> Core;

    static constexpr int BLAST_NUMBER = 5;
    static constexpr int CHEST_NUMBER = 4;
    static constexpr int RING_NUMBER = 3;

    /// No hint starts while this holds.
    static bool PauseHints();
    /// A letter hint is running, this one's or the word guess's own.
    bool HintLetter = false;

    // The paid hints.
    void LetterInit();
    /// The word guess's letter hint, once it has no key left to mark.
    void LetterForPassword();
    void EraseInit();
    Task<> Blast();
    Task<> Word();
    /// Says that no hint can be used on this row, and moves on.
    Task<> CompletedAlarm();

    // For a video.
    Task<> FreeHintSetup();
    void FreeHintCollect();
    /// The offers at the start of a level. True when the video was watched; a replaced offer counts as declined.
    Task<bool> TakeRings();
    Task<bool> TakeBoxLetter();

    // What a solved row gives, in this order.
    static void EqualRows(int row);
    Task<> CheckAllRows();
    Task<> OpenChestLetters(Letter* chestCell);

    // Hidden cells; null or empty when there are none.
    static Letter* FindFirstLetter(int row);
    static Letter* FindRandomLetter(int row);
    /// At most `number`, from all the unsolved rows.
    static std::vector<Letter*> FindEmptyLetters(int number);

    /// Solves a row whose cells are all revealed. False when some are not, or it was solved before.
    Task<bool> CheckConfrimAsync(int row);

private:
    void OnCreated() override { Core = this; }
    void OnStart() override { WatchPause(); }

    Task<> WatchPause();

    void BuyLetter(Letter* cell, const QString& event);
    Task<> LetterCall(Letter* cell);
    Task<> EraseCall(BlockLetter* row);
    Task<> FreeHints(Letter* cell);

    static void Secure(std::span<Letter* const> cells);
    Task<> RevealByFlight(std::vector<Letter*> cells, Sprite icon, QPointF from);
    static void ResumePlay();

    bool blastPause_ = false;
    bool freeHintsPause_ = false;
};
