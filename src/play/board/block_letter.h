#pragma once

#include "play/board/letter.h"
#include "play/content/equal_letter.h"
#include "play/store/content_store.h"

#include <span>

/// One clue row: its answer, its cells and its clue's medium.
class BlockLetter : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(int, Row, row)
    REFERENCE(QQmlComponent, LetterTemplate, letterTemplate)

public:
    /// Builds `length` cells, of which those past the answer are blocked.
    Task<> Init(QString word, int length, AssetType asset, WordStore stored);

    /// The cells that are not blocked.
    std::span<Letter* const> AnswerCells() const { return std::span(Words).first(Word.size()); }
    /// The cells that are still to be revealed.
    std::vector<Letter*> PickEmptyLetter() const;
    /// The letters in the cells, typed or revealed.
    QString Typed() const;
    bool IsFull() const { return Typed().size() == Word.size(); }

    /// Reveals the letters that were typed right.
    void HalfConfirm();
    /// Solves the row cell by cell, then shares its letters and opens its chest.
    Task<> Confirm() { return Solve(true, {}); }
    /// The same, with `dress` giving each cell a look of its own as its turn comes.
    Task<> Confirm(std::function<void(Letter*)> dress) { return Solve(true, std::move(dress)); }
    /// The same, with all cells at once.
    Task<> RowConfirmFast() { return Solve(false, {}); }
    void FastConfrim();
    /// Removes the typed letters.
    void Restory();

    /// Downloads the clue's medium into `Photo` or `Sound`, joining a download that is under way.
    Task<> FetchMedium();

    QString Word; ///< The normalised answer; in the word guess, the row's guess.
    std::vector<Letter*> Words;
    QString Photo; ///< Empty while missing, as is `Sound`.
    QString Sound;
    QString Video;                ///< Never downloaded.
    bool UseKeyboardHint = false; ///< The erase hint was used on the row.
    bool Ring = false;            ///< The row carries ring coins.
    bool Completion = false;
    std::vector<EqualLetter> Equal; ///< The letters that it hands to other rows once solved.

private:
    Letter* GenerateLetter(int id, const WordStore& stored);
    void LoadMedium();
    Task<> Download();
    Task<> Solve(bool cellByCell, std::function<void(Letter*)> dress);
    Task<> CompletedEvent(Letter* chestCell);
    std::vector<SharedLetter> SharedLetters() const;

    AssetType asset_ = AssetType::NONE;
    Task<> download_;
};
