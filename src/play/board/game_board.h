#pragma once

#include "play/board/block_letter.h"
#include "play/board/select_type.h"
#include "play/keyboard/keyboard.h"
#include "play/media/photo_content.h"
#include "play/media/sound_content.h"
#include "play/rings/ring_script.h"

/// The level screen, in all three game modes. Its set-up, selection, typing and victory have a source file each.
class GameBoard : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Title, title)
    PUBLISHED(bool, IsWordGuess, isWordGuess)
    /// Set-up has finished; until then the board takes no input.
    PUBLISHED(bool, BoardLoaded, boardLoaded)
    PUBLISHED(bool, LoadFailed, loadFailed)
    /// The selected row.
    PUBLISHED(int, QuestionId, questionId)
    /// The victory has begun.
    PUBLISHED(bool, IsVictoryCompleted, isVictoryCompleted)

    // The grid.
    PUBLISHED(int, RowCount, rowCount)
    /// The cells of every row.
    PUBLISHED(int, Length, length)
    PUBLISHED(double, CellSize, cellSize)
    /// The height of a row.
    PUBLISHED(double, CellFloat, cellFloat)
    /// The height of the scrolled content, in rows.
    PUBLISHED(double, RowFloat, rowFloat)
    /// The cells that the frame goes round; 0 before the first selection.
    PUBLISHED(int, FrameCells, frameCells)

    // The clue panel.
    PUBLISHED(QString, Question, question)
    PUBLISHED(bool, HasPhoto, hasPhoto)
    PUBLISHED(bool, HasSound, hasSound)
    PUBLISHED(bool, FullQuestionCentred, fullQuestionCentred)

    REFERENCE(QQmlComponent, RowTemplate, rowTemplate)
    REFERENCE(QQuickItem, ParentRows, parentRows)
    /// The flickable round the rows.
    REFERENCE(QQuickItem, ScrollView, scrollView)
    REFERENCE(SelectType, Frame, frame)
    REFERENCE(RingScript, Rings, rings)
    REFERENCE(Keyboard, Keys, keys)
    REFERENCE(PhotoContent, Photo, photo)
    REFERENCE(SoundContent, Sound, sound)
    REFERENCE(QQuickItem, FullQuestionRoot, fullQuestionRoot)

public:
    static inline Slot<GameBoard> Core;

    /// The level's number: in the campaign, or in its daily mode.
    int Current() const { return current_; }
    const std::vector<BlockLetter*>& Rows() const { return rows_; }
    /// The selected row. Not before the rows exist.
    BlockLetter* Select() const { return rows_.at(QuestionId()); }
    bool IsKeyboardInit() const { return !Keys()->Key().empty(); }
    bool AcceptsInput() const { return BoardLoaded() && !ClickPause; }
    bool AllRowsComplete() const;

    /// The lock of the level screen: typing, moving between rows and hints wait for it.
    bool ClickPause = false;
    /// Wrong rows since the last right one.
    int WRONG_TYPING = 0;

    // Set-up.
    Task<> StartupVictoryCheck();
    Q_INVOKABLE void LeaveFailedLevel();

    // Selection.
    /// Selects the row and shows its clue.
    void QuestionSelect(int row);
    Q_INVOKABLE void ReselectQuestion();
    Q_INVOKABLE void QuestionInit();
    Q_INVOKABLE void NextQuestion();
    Q_INVOKABLE void PreviousQuestion();
    /// Draws the cursor in this row.
    void BlockSelect(int row);
    /// Puts the frame round the selected row and scrolls to it.
    void SelectRow();
    /// Shows the keys that the selected row has left.
    void KeyboardDisplay();

    // The clue panel.
    /// The enlarged picture is meant to be open.
    bool IsPhoto() const { return isPhoto_; }
    /// Toggles `IsPhoto` and returns it.
    bool AssetButton();
    void AssetDisplay(bool enabled);
    // A clue's medium by its asset name; empty when the download fails.
    static Task<QString> DownloadSprite(const QString& name);
    static Task<QString> DownloadAudio(const QString& name);
    void NoInternetForAssets(const QString& text);
    Q_INVOKABLE void OpenFullQuestion();
    Q_INVOKABLE void ShareQuestion();

    // Typing.
    void TypingKeys(const QString& key);
    Q_INVOKABLE void Backspace();
    Task<> BlockWrong(int row);
    void BlockConfirm(int row);
    /// A row's confirmation begins.
    void QuestionCompletion();

    /// After any change that can solve the level. Unless `simple`, an unsolved level is saved and moves on.
    void VictoryCheck(bool simple);

private:
    void OnCreated() override;
    void OnStart() override;

    void LoadStores();
    bool LoadContent();
    Task<> BoardInit();
    Task<> GenerateRow(int index);
    void RestoreChest();
    Task<> StartFreshLevel();
    bool CountTowardsOffer();
    Task<> PlaceChest();
    Task<> ReplayGuesses();
    void GridSettings(double extraRows);

    std::vector<bool> Completions() const;
    void CheckBlockCompleted();
    Task<> NextQuestionManage();
    Task<> ScrollByRows(int row);

    Task<> ReplyCompare(int index);
    void CountWrongRow(bool wasHalfRight);

    Task<> Victory();

    /// The fresh levels since the last offer of a video.
    static inline int videoAdPopupNumber_ = 0;

    std::vector<BlockLetter*> rows_;
    int current_ = 1;
    int cursorRow_ = 0;
    bool isPhoto_ = false;
    /// The view's height with nothing laid over its foot.
    double rowRoom_ = 0;
    std::optional<Seconds> wrongTime_;
    Task<> scroll_;
};
