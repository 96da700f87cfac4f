/*
 * Joins the WordGuessPort interface to the word guess by forwarding its calls, and keeps no state
 * of its own. Puzzle texts, ids and the booking of a win or loss go to the static
 * DailyPasswordManager; what concerns the round in play goes to the DailyPasswordGameplay held in
 * its Core slot. The round calls need that component to exist, since it fills the slot in
 * OnCreated.
 */
#pragma once

#include "daily/word_guess/daily_password_manager.h"
#include "daily/word_guess/round/daily_password_gameplay.h"
#include "platform/widgets/markup.h"
#include "play/ports/word_guess_port.h"

namespace NewGame::DailyGame::Password {

class LiveWordGuessPort final : public WordGuessPort {
    using Manager = DailyPasswordManager;
    // Refers to the slot itself and not to what it holds, so a component created later is seen
    // here.
    static inline const Slot<DailyPasswordGameplay>& round_ = DailyPasswordGameplay::Core;

public:
    Task<bool> Content() override { return Manager::Content(); }
    bool CompletedVictory() const override { return Manager::CompletedVictory; }

    BuildCrossLevel PuzzleContent() const override { return Manager::PUZZLE_CONTENT; }
    // Escaped here, so a caller must not escape it again.
    QString GameName() const override { return Platform::Markup::Escape(Manager::GameName); }
    QString Question() const override { return Manager::Level.Question; }
    QString Reply() const override { return Manager::Level.Reply; }
    int CalendarLevel() const override { return Manager::CALENDAR_LEVEL; }
    int GameId() const override { return Manager::GameId; }

    void SetVictory(int row, int seconds) override { Manager::SetVictory(row, seconds); }
    void SetLost() override { Manager::SetLost(); }

    bool IsVictory() const override { return round_->IsVictory; }
    int CurrnentRow() const override { return round_->CurrnentRow; }
    int VictorySeconds() const override { return round_->VictorySeconds; }

    void DisplaySubmit(bool show) override { round_->DisplaySubmit(show); }
    void SubmitPassword() override { round_->SubmitPassword(); }
    // The round's task is not awaited: with isFast false this can return before the row is
    // revealed.
    void WritePassword(BlockLetter* row, const QString& word, bool isFast) override
    {
        round_->WritePassword(row, word, isFast);
    }
    void FilledKeys(const QString& keys) override { round_->FilledKeys(keys); }
    void HintPopup(int row, int cell) override { round_->HintPopup(row, cell); }
    void LetterHint() override { round_->LetterHint(); }
    void FreeHint() override { round_->FreeHint(); }
};

} // namespace NewGame::DailyGame::Password
