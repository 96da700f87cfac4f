/*
 * Schedules the reminders that call the player back, and withdraws those that no longer apply. The
 * public methods choose an id, a text and a delay, and pass them through the local Send and
 * Cancel, which do nothing without Persian support. The component's lifecycle drives the update
 * notice, which is sent on pause or quit and cancelled on start or resume. The comeback notices
 * are scheduled anew at each start.
 */
#include "meta/notifications/notification_call.h"

#include "core/hub/app_bookkeeping.h"
#include "core/server/server_events.h"
#include "core/utility/language.h"
#include "meta/notifications/game_notifications.h"
#include "meta/share/emoji_tokens.h"
#include "platform/data/resources.h"
#include "platform/device/device.h"

#include <QTimeZone>

using namespace Platform;
using Game::Utility::PersianSupport;
namespace GameNotifications = Game::Notifications::GameNotifications;

namespace {

// The values are the ids given to the notification service. Sending an id again replaces its
// earlier notice, so two reminders that should be pending together need different values.
enum class Notice {
    DailyBonus = 10,
    FirstComeback = 30,
    SecondComeback = 32,
    Update = 40,
    PiggyDoubling = 61,
    PiggyLastDay = 62,
    DailyChallenge = 222,
    Spinner = 777,
};

struct ComebackNotices {
    std::vector<QString> Titles;
    std::vector<QString> Texts;

    JSON_RECORD(ComebackNotices, Titles, Texts)
};

void Send(Notice id, const QString& title, const QString& text, Seconds delay)
{
    if (PersianSupport())
        GameNotifications::Send(static_cast<int>(id), title, text, delay);
}

void Cancel(Notice id)
{
    if (PersianSupport())
        GameNotifications::Cancel(static_cast<int>(id));
}

} // namespace

void NotificationCall::OnCreated()
{
    Core = this;
    if (PersianSupport())
        GameNotifications::Init();
}

void NotificationCall::OnStart()
{
    UpdateNotification(false);
    LongDaySend();
}

void NotificationCall::OnQuit()
{
    UpdateNotification(true);
    GameCenter::App::SaveGameVisitTime();
}

void NotificationCall::DailyBonus()
{
    Send(Notice::DailyBonus, "🎁 جایزه روزانه", "جایزه امروز رو از دست نده!", 24h);
}

void NotificationCall::SpinnerTimer(int seconds)
{
    Send(Notice::Spinner, "🎲 گردونه شانس", "گردونه شانس رو رایگان بچرخون", Seconds(seconds));
}

void NotificationCall::SpinnerTimerCancel()
{
    Cancel(Notice::Spinner);
}

void NotificationCall::PiggyBank()
{
    // Two ids, so both stay scheduled: one fires after 80 minutes, the other after 48 hours.
    Send(Notice::PiggyDoubling, "قلک", "زمان دو برابری قلک در حال تموم شدنه!", 80min);
    Send(Notice::PiggyLastDay, "قلک", "کمتر از ۲۴ ساعت مهلت داری تا قلک رو پر کنی!", 48h);
}

void NotificationCall::DailyChallenge()
{
    const QDateTime now = DeviceClock::Now();
    // The start of tomorrow in the device's own zone, which also holds on days when the clocks
    // change. At 21:30 on an ordinary day the delay comes to 9000 seconds.
    const QDateTime midnight = now.date().addDays(1).startOfDay(now.timeZone());
    Send(Notice::DailyChallenge, "🧩 چالش جدید", "بازی چالش جدید شروع شد", Seconds(now.secsTo(midnight)));
}

void NotificationCall::UpdateNotification(bool pause)
{
    // Cancelled whether or not an update is pending, since the player may just have installed it.
    if (!pause) {
        Cancel(Notice::Update);
    } else if (GameCenter::Server && GameCenter::Server->ReadyUpdate()) {
        Send(Notice::Update, "نسخه جدید",
             GameCenter::Server->ReadyNewLevels() ? "مراحل جدید ولمورینتا منتشر شده همین الان به\u200Cروز کنید"
                                                  : "نسخه جدید ولمورینتا منتشر شده همین الان به\u200Cروز کنید",
             48h + 1h * Random::Below(0, 6));
    }
}

Task<> NotificationCall::LongDaySend()
{
    co_await Delay(500ms);
    auto notices = Resources::Table<ComebackNotices>("comeback_notices");
    for (const auto& [id, delay] :
         {std::pair(Notice::FirstComeback, 48h), std::pair(Notice::SecondComeback, 74h)}) {
        // Titles and texts are shuffled apart, so any title can meet any text, and again for the
        // second notice. Both lists need at least one entry, since `at(0)` throws on an empty one.
        notices.Titles = GameCenter::Shuffle(notices.Titles);
        notices.Texts = GameCenter::Shuffle(notices.Texts);
        Send(id, notices.Titles.at(0), notices.Texts.at(0), delay);
    }
}

QString NotificationCall::GetEmoji(const QString& text)
{
    return ReplaceEmojiTokens(text, QString("😍 🧩 🌟 ❤️ 🥰 🤩 🧐 🔥 🏆 🎗 🎉 ☑️ 💝 😁 👍 ✌️ ⏳ 📝").split(' '));
}

QString NotificationCall::GetRandomEmoji(const QString& text)
{
    // Writes a numbered token such as "[5] " before the text and leaves it to GetEmoji to put the
    // emoji in its place.
    return GetEmoji(QString("[%1] ").arg(Random::Below(1, 18)) + text);
}
