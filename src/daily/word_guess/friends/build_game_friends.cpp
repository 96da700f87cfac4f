/*
 * Runs the form for a friend's challenge, from typing to registration. `Send` leads through the
 * quota, the draft's rules, the word list and a confirmation, and any of them can end it with the
 * form left as typed. `SendChallenge` then registers the challenge through `DailyPasswordManager`,
 * and only a success counts towards the quota and clears and hides the form.
 */
#include "daily/word_guess/friends/build_game_friends.h"

#include "core/hub/game_center.h"
#include "core/hub/text_correction.h"
#include "core/time/game_time.h"
#include "daily/word_guess/daily_password_manager.h"
#include "daily/word_guess/records/word_list.h"
#include "platform/widgets/markup.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

namespace NewGame::DailyGame::Password {
namespace {

using Platform::Markup::Escape;

GameCenter::Store::Counter builtToday("DailyBuildPlayFriends");

void Print(const QString& text)
{
    MessageManager::Dialog(
        {.Farsi = true, .Title = "اشکال در ایجاد چالش", .LightText = text, .Verify = "بستن", .Scale = 1100});
}

/// Says `refusal` when the day's quota is used up.
bool RequireQuota(const QString& refusal)
{
    if (!BuildGameFriends::IsFull())
        return true;
    Print(refusal);
    DailyPasswordManager::SendEvent("FRIENDS_BUILDER_FULL");
    return false;
}

} // namespace

bool BuildGameFriends::IsFull()
{
    // Needs the configuration to have been fetched: `value()` throws without it.
    const int quota = DailyPasswordManager::GAME_SERVER.value().DailyBuildPlayFriends;
    // A quota of 0 or less means no limit. With a quota of 3, the form is full once 3 have been
    // built.
    return quota > 0 && builtToday >= quota;
}

void BuildGameFriends::CapacityRestart()
{
    builtToday = 0;
}

void BuildGameFriends::RestartCapacityDaily()
{
    constexpr auto NextRestartKey = "DailyBuildPlayFriendsDay";

    // A count of unknown age is taken to be today's.
    const bool isDated = GameCenter::Store::ExistStore(NextRestartKey);
    // `IsANewDay` stands first so that it runs even when the key didn't exist, while `isDated`
    // keeps the answer from before that call.
    if (Game::Utility::IsANewDay(NextRestartKey) && isDated)
        CapacityRestart();
}

void BuildGameFriends::OnCreated()
{
    // The boxes and the counting line follow every change of the answer, including the clearing in
    // `Restart`.
    connect(this, &BuildGameFriends::replyChanged, this, &BuildGameFriends::BoxWrite);
}

void BuildGameFriends::Open()
{
    Restart();
    MessageManager::OpenPanel(Panel());
}

void BuildGameFriends::Restart()
{
    using WordGame::GameCenter::Language::TextCorrection;

    SetName({});
    SetQuestion({});
    SetReply({});
    TextCorrection(NameHolder(), "اسم چالش را وارد کنید...");
    TextCorrection(QuestionHolder(), "سوال یا راهنمای معما را وارد کنید...");
    TextCorrection(ReplyHolder(), "جواب چالش را وارد کنید...");
}

void BuildGameFriends::BoxWrite()
{
    // Letters beyond the longest answer are neither shown nor counted here. A short word only
    // earns the "!!"; refusing it is left to `Send`.
    const QString word = Draft().Reply.left(ChallengeDraft::LongestAnswer);
    const QString warning = word.size() < ChallengeDraft::ShortestAnswer ? "!!" : "";
    SetBoxLetter(word);
    SetBuildNumber(word.isEmpty() ? QString()
                                  : "جـواب " + QString::number(word.size()) + " حرفی می\u200Cباشد" + warning);
}

Task<> BuildGameFriends::Send()
{
    if (!RequireQuota("ظرفیت ایجاد روزانه چالش به اتمام رسیده. تا روز بعد امکان ایجاد چالش وجود ندارد!"))
        co_return;
    // Taken once, so that what is checked, confirmed and sent stays the same even if the fields
    // change during the waits below.
    const ChallengeDraft draft = Draft();
    if (const std::optional fault = draft.Fault(ChallengeKeys())) {
        Print(*fault);
        co_return;
    }

    const bool isKnown = co_await IsFindWord(draft.Reply);
    if (!isKnown && !co_await AcceptUnknownWord(draft.Reply))
        co_return;
    if (co_await MessageManager::Confirm({.Farsi = true,
                                          .Title = "تایید چالش",
                                          .LightText = Escape(draft.Question),
                                          .DarkText = "اسم: " + Escape(draft.Name) + "\nجواب: " + draft.Reply,
                                          .Verify = "ارسال",
                                          .VerifyBlue = isKnown ? "ویرایش" : "",
                                          .Scale = 1100}))
        co_await SendChallenge(draft);
}

Task<bool> BuildGameFriends::IsFindWord(QString word)
{
    // Held until the function returns, so the curtain covers the load and both delays.
    const Hold curtain = GameLoading::Raise();
    co_await Delay(100ms);
    co_await WordList::Load();
    co_await Delay(200ms);
    // Looked up in normalised form, while the draft keeps the player's spelling.
    co_return WordList::Contains(NormaliseReply(word));
}

Task<bool> BuildGameFriends::AcceptUnknownWord(QString word)
{
    const InputBox answer = co_await MessageManager::Ask(
        {.Farsi = true,
         .Title = "فرهنگ لغت",
         .LightText = "در لغات بازی موجود نیست! آیا ویرایش می\u200Cکنید یا ادامه می\u200Cدهید؟",
         .DarkText = word,
         .Verify = "ویرایش",
         .VerifyBlue = "ادامه",
         .Scale = 1050});
    // The buttons are reversed from what one might expect: `Cancel` is the blue button, which
    // continues with the word, and any other answer means going back to edit.
    if (answer.Click != DialogAnswer::Cancel) {
        DailyPasswordManager::SendEvent("FRIENDS_BUILDER_NOFOUND_EDIT");
        co_return false;
    }
    const Hold curtain = GameLoading::Raise();
    co_await Delay(300ms);
    DailyPasswordManager::SendEvent("FRIENDS_BUILDER_NOFOUND_CONTINUE");
    co_return true;
}

Task<> BuildGameFriends::SendChallenge(ChallengeDraft draft)
{
    // Checked again because the count or the day may have changed while the dialogs were open.
    if (!RequireQuota("ظرفیت ایجاد چالش به اتمام رسیده. تا روز بعد امکان ایجاد چالش جدید وجود ندارد!"))
        co_return;
    if (!co_await DailyPasswordManager::Core->SetAGameForFrineds(
            {.Active = true, .Name = draft.Name, .Question = draft.Question, .Reply = draft.Reply}))
        co_return;

    // Counted only after registration, so a failed attempt costs nothing and leaves the form open
    // to try again.
    ++builtToday;
    Restart();
    GameSound::PlaySFX(SoundPlayer::MENU_CLOSE);
    PanelFades::Hide(Panel());
}

} // namespace NewGame::DailyGame::Password
