/*
 * Gives letters that cost no coins: the free hint for a watched video, the ring and chest offers,
 * and what a solved row brings. An offer goes from a popup event through a dialog to the video,
 * and counts only when the video was watched. FreeHints and OpenChestLetters store their letters
 * first, wait out an opening effect and then hand the cells to RevealByFlight. After a solved row,
 * EqualRows reveals the shared letters, CheckAllRows settles the rows that this filled, and the
 * chest opens last.
 */
#include "core/hub/app_bookkeeping.h"
#include "core/server/server_events.h"
#include "core/utility/language.h"
#include "platform/device/log.h"
#include "platform/device/port.h"
#include "platform/scene/items.h"
#include "play/board/game_board.h"
#include "play/effects/game_effect.h"
#include "play/hints/free_hint.h"
#include "play/hints/hints.h"
#include "play/ports/word_guess_port.h"
#include "ui/currency/currency_items.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

using namespace Platform;

namespace {

/// The event's name in the mode being played.
QString InThisMode(const QString& event)
{
    // Indexed by the mode's number, so the order must match the enum. Mode 0 leaves the name as it
    // is; mode 1 turns "HINT_FREE" into "DAILYGAME_HINT_FREE".
    constexpr std::array Prefixes{"", "DAILYGAME_", "DAILYPASSWORD_"};
    return Prefixes[static_cast<int>(GameCenter::GameMode)] + event;
}

// The Persian dialog has two wordings, chosen by isWordGuess.
DialogBox FreeHintDialog(bool isWordGuess)
{
    if (!Game::Utility::PersianSupport())
        return {.TOPIcon = CurrencyItems::Gift,
                .Title = "Free hint",
                .LightText = "Get a free hint!",
                .DarkText = "Watch a video",
                .VerifyButtonType = BUTTON_TYPE::BLUE,
                .Verify = "Watch",
                .InfoLight = "A letter of the chosen clue's answer lights up",
                .InfoDark = "What it does",
                .Scale = 1200};
    return {.TOPIcon = CurrencyItems::Gift,
            .Title = "راهنمایی رایگان",
            .LightText = isWordGuess ? "5 حـرف از کیبـورد را حـذف کـن!" : "یـک راهنمـای رایگان بگیـر!",
            .DarkText = "تبلیـغ ببیـن",
            .VerifyButtonType = BUTTON_TYPE::BLUE,
            .Verify = "تماشای تبلیـغ",
            .InfoLight = isWordGuess ? "پنج حرفی که در جواب نیستند از کیبورد حذف می\u200Cشوند"
                                     : "یک حرف از پاسخ سوال انتخاب\u200Cشده روشن می\u200Cشود",
            .InfoDark = "ویژگی راهنما",
            .Scale = 1200};
}

DialogBox OfferDialog(const Sprite& icon, const QString& title, const QString& gift, const QString& info)
{
    return {.TOPIcon = icon,
            .Title = title,
            .LightText = gift,
            .DarkText = "ویدئـو ببیـن",
            .VerifyButtonType = BUTTON_TYPE::BLUE,
            .Verify = "تماشای ویدئـو",
            .InfoLight = info,
            .InfoDark = "ویژگی راهنما",
            .Scale = 1100};
}

// The dialog and the event are taken by value because the callers return this task without waiting
// for it. Their own dialog is gone by then, and a reference to it would dangle after the first
// wait.
Task<bool> MakeOffer([[maybe_unused]] QObject* owner, DialogBox dialog, QString event)
{
    ServerEvents::SendEvents(GA_EventType::Popup, event);
    if (!co_await MessageManager::Confirm(dialog))
        co_return false;
    co_await Delay(100ms);
    const bool isWatched = co_await GameCenter::App::VideoPlay(event, VideoPopup::Popup, false);
    if (isWatched)
        Log::Info("Confirm Video Ad");
    co_return isWatched;
}

} // namespace

Task<> Hints::FreeHintSetup()
{
    if (PauseHints() || freeHintsPause_)
        co_return;
    // The popup and the video are reported under separate names: in mode 0 "HINT_FREE" for the
    // dialog and "HINT_FREE_NEW" for the video.
    const QString event = InThisMode("HINT_FREE");
    ServerEvents::SendEvents(GA_EventType::Popup, event, GameBoard::Core->QuestionId());
    if (!co_await MessageManager::Confirm(FreeHintDialog(GameBoard::Core->IsWordGuess())))
        co_return;
    co_await Delay(100ms);
    if (co_await GameCenter::App::VideoPlay(event + "_NEW", VideoPopup::Hint, true))
        FreeHintCollect();
}

void Hints::FreeHintCollect()
{
    FreeHint::Core->FastHide();
    FreeHint::SetFreeHint();
    // The word guess has a gift of its own and is done here. In a crossword the selected row is
    // tried first, then one cell from any unsolved row; when neither has a hidden letter, the
    // alarm moves the player on.
    if (GameBoard::Core->IsWordGuess()) {
        Port<WordGuessPort>()->FreeHint();
        return;
    }

    if (Letter* cell = FindRandomLetter(GameBoard::Core->QuestionId())) {
        FreeHints(cell);
    } else if (const std::vector elsewhere = FindEmptyLetters(1); !elsewhere.empty()) {
        FreeHints(elsewhere.front());
    } else {
        Log::Info("No Found Empty letters!");
        CompletedAlarm();
    }
    GameCenter::SetHints(CurrencyType::Free, 1);
}

Task<> Hints::FreeHints(Letter* cell)
{
    Log::Info("Confirm Video Ad");
    // freeHintsPause_ keeps FreeHintSetup closed until the flight is over, even if WatchPause
    // drops ClickPause earlier.
    freeHintsPause_ = GameBoard::Core->ClickPause = true;
    const std::vector cells{cell};
    Secure(cells);
    QQuickItem* gift = GameEffect::Core->GiftEffect();
    Reactivate(gift);
    GameSound::PlaySFX(SoundPlayer::HINT_SELECT);
    GameSound::PlaySFX(SoundPlayer::HINT_RANDOM_LETTER_MOVE);
    co_await Delay(700ms);

    GameSound::PlaySFX(SoundPlayer::GIFT_PICK);
    co_await RevealByFlight(cells, CurrencyItems::Gift, CentreOf(gift));
    freeHintsPause_ = false;
    ResumePlay();
}

Task<bool> Hints::TakeRings()
{
    // The text promises RING_NUMBER rings, so "3" is shown. No ring is placed here; the caller
    // only learns whether the video was watched.
    const DialogBox dialog =
        OfferDialog(RingIcon(), "سوال جایزه\u200Cدار", QString::number(RING_NUMBER) + "  انگشتر بگیر!",
                    "این ویژگی حرف اول سوالات را نمایش می\u200Cدهد سپس هر حرف حاوی سکه می\u200Cشود");
    return MakeOffer(this, dialog, InThisMode("EXTRARING_FREE"));
}

Task<bool> Hints::TakeBoxLetter()
{
    const DialogBox dialog =
        OfferDialog(BoxIcon(), "صندوقـچه حـروف", "یـک صندوقـچه حـروف بگیر!",
                    "این صندوقچه در یکی از سوالات قرار می\u200Cگیرد سپس پس از پاسخ به آن، باز می\u200Cشود");
    return MakeOffer(this, dialog, InThisMode("BOXLETTER_FREE"));
}

void Hints::EqualRows(int row)
{
    const std::vector<BlockLetter*>& rows = GameBoard::Core->Rows();
    const std::vector<EqualLetter>& shared = rows.at(row)->Equal;
    // An entry names a crossing cell by row and position, both counted from 0: Rows 2 and Count 4
    // mean cell 4 of row 2. Solved rows and cells that are already active are skipped, so no
    // letter is confirmed twice.
    for (const EqualLetter& equal : shared) {
        Letter* cell = rows[equal.Rows]->Words[equal.Count];
        if (!rows[equal.Rows]->Completion && !cell->Active())
            cell->Confirm(false);
    }
    // One sound for the whole row, however many cells it shares. A row that shares none stays
    // silent.
    if (!shared.empty())
        GameSound::PlaySFX(SoundPlayer::LETTER_EQUALS);
}

Task<> Hints::CheckAllRows()
{
    // One row at a time: the next is not looked at until the previous confirmation has ended. Rows
    // that still have hidden cells, or were solved before, are passed over.
    for (int row = 0; row < GameBoard::Core->RowCount(); ++row)
        co_await CheckConfrimAsync(row);
}

Task<> Hints::OpenChestLetters(Letter* chestCell)
{
    // The effect of the shared letters has to finish first. The chest's cells are picked after
    // this wait, so they come from what is still hidden by then.
    co_await WaitUntil([] { return GameEffect::Core->EqualBlockFinish(); });
    co_await Delay(200ms);
    if (const std::vector cells = FindEmptyLetters(CHEST_NUMBER); !cells.empty()) {
        Secure(cells);
        // The waits below add up to 1750 ms (200 + 1450 + 100) between the start of this animation
        // and the flight of the letters.
        chestCell->ChestAnimation()->Play("ChestActive");
        GameSound::PlaySFX(SoundPlayer::CHEST_START);
        co_await Delay(200ms);
        GameSound::PlaySFX(SoundPlayer::CHEST_IDLE);
        co_await Delay(1450ms);
        GameSound::PlaySFX(SoundPlayer::CHEST_OPEN);
        GameSound::PlaySFX(SoundPlayer::HINT_RANDOM_LETTER_MOVE);
        co_await Delay(100ms);
        co_await RevealByFlight(cells, BoxGlow(), CentreOf(chestCell->Chest()));
    }
    // Outside the condition, so the chest goes away even when no hidden letter was left for it.
    chestCell->SetChest(false);
}
