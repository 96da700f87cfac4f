// The hints of DailyPasswordGameplay, which mark keys of the keyboard.

#include "daily/word_guess/round/daily_password_gameplay.h"
#include "platform/device/random.h"
#include "platform/scene/items.h"
#include "play/board/game_board.h"
#include "play/content/answers.h"
#include "play/content/word_cross.h"
#include "play/hints/hint_payment.h"
#include "play/hints/hints.h"
#include "play/store/game_store.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

namespace NewGame::DailyGame::Password {
namespace {

/// A letter hint picks among this many of the answer's last unknown letters.
constexpr int HintChoices = 3;
constexpr int StruckLetters = 5;

constexpr auto SoundHint = SoundPlayer::HINT_SHOW_LETTER;
constexpr auto SoundFreeHint = SoundPlayer::HINT_RANDOM_LETTER;
constexpr auto SoundFreeHintCollect = SoundPlayer::HINT_EASTER;

} // namespace

Task<> DailyPasswordGameplay::LetterHint()
{
    if (isSubmitting_)
        co_return;
    // For the answer ABCDE with B known this is ACDE, and the pick is among its last three, C, D
    // and E.
    const QString candidates = Without(dayPassword_, playerFind_);
    LetterKey* key = candidates.isEmpty()
                         ? nullptr
                         : GameBoard::Core->Keys()->Find(Platform::Random::Pick(candidates.right(HintChoices)));
    // Tested before the payment, so nothing is charged here when there is no key to show.
    if (!key) {
        Hints::Core->LetterForPassword();
        co_return;
    }
    if (!HintPayment::Pay(CurrencyType::Letter, "DAILYPASSWORD_LETTER", CurrnentRow))
        co_return;

    // Submit ignores the button while this is set, so it has to be cleared at the end.
    Hints::Core->HintLetter = true;
    RememberKeys(key->KeyCode());
    SetCentre(KeyboardHintEffect(), CentreOf(key));
    Reactivate(KeyboardHintEffect());
    co_await Delay(500ms);
    // Not awaited, so the steps below run beside the sparkle. Wrong here means only that the
    // letter is in the answer, as the hint does not tell its place.
    Sparkle(key, SpotType::Wrong);
    GameSound::PlaySFX(SoundHint);
    co_await Delay(600ms);
    Hints::Core->HintLetter = false;
}

Task<> DailyPasswordGameplay::FreeHint()
{
    // The keyboard letters that are neither judged yet nor in the answer, so the hint cannot
    // strike one that is needed.
    QString letters = Without(NormaliseReply(WordCross::Keys()), playerFind_ + dayPassword_);
    if (letters.isEmpty())
        co_return;
    std::ranges::shuffle(letters, Platform::Random::Source());
    // Fewer than five are left when fewer remain, which is why the message counts letters.size().
    letters.truncate(StruckLetters);
    RememberKeys(letters);

    co_await Delay(100ms);
    GameSound::PlaySFX(SoundFreeHint);
    co_await Delay(200ms);
    for (LetterKey* key : GameBoard::Core->Keys()->Key()) {
        if (letters.contains(key->KeyCode()))
            Sparkle(key, SpotType::None);
    }
    GameSound::PlaySFX(SoundFreeHintCollect);
    MessageManager::Print(QString("%1 حرف حذف شد!").arg(letters.size()), 2.5s);
}

// Works from letters alone, so a key gets Wrong or None here; Correct comes only from
// WritePassword, when it scores or replays a row.
Task<> DailyPasswordGameplay::FilledKeys(QString keys)
{
    AddWord(keys);
    for (LetterKey* key : GameBoard::Core->Keys()->Key()) {
        if (!keys.contains(key->KeyCode()))
            continue;
        key->Effect();
        SelectKey(key->KeyCode().front(), dayPassword_.contains(key->KeyCode()) ? SpotType::Wrong : SpotType::None);
        co_await Delay(5ms);
    }
}

/// Saves a hint as it is paid for, ahead of its animation.
void DailyPasswordGameplay::RememberKeys(const QString& letters)
{
    AddWord(letters);
    // Hands over the whole of playerFind_, not just the new letters.
    GameStore::Core->FilledKeys(playerFind_);
    GameStore::Core->SaveAll();
}

Task<> DailyPasswordGameplay::Sparkle(LetterKey* key, SpotType verdict)
{
    key->Effect();
    // Marked before the animation, so the verdict on the key does not wait for the sparkle.
    SelectKey(key->KeyCode().front(), verdict);

    QQuickItem* sparkle = Instantiate(FreeHintEffect(), ParentEffect());
    SetCentre(sparkle, CentreOf(key));
    Reactivate(sparkle);
    // The sparkle counts as finished once it is no longer visible; destroying it sooner would cut
    // it off.
    co_await WaitUntil([sparkle] { return !sparkle->isVisible(); });
    Destroy(sparkle);
}

} // namespace NewGame::DailyGame::Password
