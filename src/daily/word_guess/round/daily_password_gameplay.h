#pragma once

#include "daily/word_guess/round/guess_rules.h"
#include "platform/scene/scene_component.h"

class BlockLetter;
class LetterKey;

namespace NewGame::DailyGame::Password {

/// Turns the letter board into the word guess. It is shown in that mode only; its hints are in key_hints.cpp.
class DailyPasswordGameplay : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(bool, CanSubmit, canSubmit)
    /// Empty until the clock runs.
    PUBLISHED(QString, TimeText, timeText)

    /// The hand that taps the key of a letter hint.
    REFERENCE(QQuickItem, KeyboardHintEffect, keyboardHintEffect)
    /// The sparkle on a key that a hint has marked, and the item that holds its copies.
    REFERENCE(QQmlComponent, FreeHintEffect, freeHintEffect)
    REFERENCE(QQuickItem, ParentEffect, parentEffect)
    /// The rules, as the first game shows them.
    REFERENCE(QQuickItem, TutorialStart, tutorialStart)

public:
    static inline Slot<DailyPasswordGameplay> Core;

    bool IsVictory = false;
    int VictorySeconds = 0;
    /// The row that was submitted last.
    int CurrnentRow = 0;

    void DisplaySubmit(bool show) { SetCanSubmit(show); }
    /// The submit button, which waits for the board and for a running hint.
    Q_INVOKABLE void Submit();
    Task<> SubmitPassword();
    /// Scores a row. `isFast` replays a saved one.
    Task<> WritePassword(BlockLetter* row, QString word, bool isFast);
    /// Says what the colour of a scored cell means.
    void HintPopup(int row, int cell) const;

    /// Sells a letter of the answer, without its place.
    Task<> LetterHint();
    /// Strikes some absent letters off the keyboard.
    Task<> FreeHint();
    /// Marks again the keys that a resumed round had revealed.
    Task<> FilledKeys(QString keys);

private:
    void OnCreated() override { Core = this; }
    void OnStart() override { Setup(); }

    Task<> Setup();
    Task<> RunClock();
    Task<> ShowFirstTutorial();

    Task<> RefuseUnknownWord();
    Task<> Reveal(BlockLetter* row, QString word, std::vector<SpotType> verdicts);

    void AddWord(const QString& letters);
    void RememberKeys(const QString& letters);
    Task<> Sparkle(LetterKey* key, SpotType verdict);
    static void SelectKey(QChar letter, SpotType verdict);

    /// The normalised answer.
    QString dayPassword_;
    /// The letters whose verdict the player has seen, in the order of their showing.
    QString playerFind_;
    Task<bool> wordList_;
    bool isSubmitting_ = false;
};

} // namespace NewGame::DailyGame::Password
