/*
 * Turns typed text into a ChallengeDraft, judges it, and works out how stored challenges appear in
 * the list. FromInputs tidies the three texts first, so that Fault measures the tidied form and
 * tests it against the keys ChallengeKeys reads from the keyboard layout. On the list side
 * ListedChallenges picks and orders the slots, and ChallengeStatus::Of words one of them from its
 * results, its start and the current time.
 */
#include "daily/word_guess/friends/challenge_rules.h"

#include "daily/word_guess/round/guess_rules.h"
#include "platform/data/resources.h"
#include "play/content/answers.h"

namespace NewGame::DailyGame::Password {
namespace {

constexpr int ShortestName = 3;
constexpr auto TimeAllowed = 24h;

QString GetText(QString typed)
{
    return typed.replace(u'ي', u'ی').remove(u'\n').remove(u'\r');
}

// Counts whole units, rounded down and at least 1: 30 and 90 seconds both read as 1 minute,
// exactly one hour as 60 minutes, and 90 minutes as 1 hour.
QString StartedText(std::chrono::seconds ago)
{
    const QString time = ago <= 1h ? QString::number(std::max<qint64>(ago / 1min, 1)) + " دقیـقه "
                                   : QString::number(ago / 1h) + " ساعـت ";
    return "شروع از " + time + "پیـش";
}

} // namespace

ChallengeDraft ChallengeDraft::FromInputs(const QString& name, const QString& question, const QString& reply)
{
    return {GetText(name), GetText(question), GetText(reply).remove(u' ')};
}

std::optional<QString> ChallengeDraft::Fault(const QString& keys) const
{
    if (Reply.size() < ShortestAnswer || Reply.size() > LongestAnswer)
        return "جواب باید بین 4 تا 7 حرفی باشد";
    if (Name.size() < ShortestName || Name.size() > LongestName)
        return "اسم را به صورت صحیح وارد نکردید";
    if (Question.size() > LongestClue)
        return QString("سوال نباید بیشتر از %1 حرف باشد").arg(LongestClue);
    if (!IsTypable(Reply, keys))
        return "جواب با حروف نادرستی وارد شده. لطفا فقط از حروفی که در کیبورد بازی موجود است استفاده کنید";
    return std::nullopt;
}

QString ChallengeKeys()
{
    return Platform::Resources::Text("PersianWords_Keyboard").value_or(QString());
}

bool IsTypable(const QString& reply, const QString& keys)
{
    return Without(NormaliseReply(reply), keys).isEmpty();
}

ChallengeStatus ChallengeStatus::Of(const PasswordStore& slot, DateTime now)
{
    constexpr auto Ended = "تمـام شده";

    // Tested before the time limit, so a game finished days ago keeps its result instead of
    // reading as timed out.
    if (slot.Completed > 0 || slot.Lost > 0)
        return {.State = Ended, .Action = slot.IsLost ? "باخـت" : "برنـده", .IsOver = true, .IsLost = slot.IsLost};

    // Without a readable start the age is zero, so a game not yet begun cannot run out of time.
    const auto ago =
        std::chrono::floor<std::chrono::seconds>(now - DateTime::TryParse(slot.BeginGame).value_or(now));
    if (ago > TimeAllowed)
        return {.State = Ended, .Action = "اتمام زمان", .IsOver = true};
    if (slot.IsClosed)
        return {.State = "ایـجاد شـده", .Action = "دعـوت", .OnlyShare = true};
    return {.State = slot.BeginGame.isEmpty() ? "شروع نشده" : StartedText(ago), .Action = "شـروع"};
}

std::vector<PasswordStore> ListedChallenges(std::span<const PasswordStore> store)
{
    std::vector<PasswordStore> listed;
    std::ranges::copy_if(store, std::back_inserter(listed), &PasswordStore::HoldsChallenge);
    // Stable, so both groups keep the store's order. To move ahead a slot must be closed and have
    // a start as well as a victory.
    std::ranges::stable_partition(listed, [](const PasswordStore& slot) {
        return slot.IsClosed && slot.IsVictory && !slot.BeginGame.isEmpty();
    });
    return listed;
}

} // namespace NewGame::DailyGame::Password
