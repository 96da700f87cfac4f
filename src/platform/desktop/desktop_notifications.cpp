/*
 * Keeps waiting notices as a JSON list in the data folder and hands them to the game's handler
 * when their time comes. The file is the only copy: each operation reads the whole list, changes
 * it and writes it back, so nothing needs to be kept in step in memory. Listen first drops what is
 * already due, then starts a loop that looks for due notices about once a minute. Posting and
 * cancelling also leave a journal record.
 */
#include "platform/desktop/desktop_notifications.h"

#include "platform/data/files.h"
#include "platform/data/own_files.h"
#include "platform/device/device.h"
#include "platform/device/journal.h"
#include "platform/device/log.h"
#include "platform/time/wait.h"

namespace Platform::Desktop {
namespace {

struct Entry {
    int Id = 0;
    QString Channel;
    QString Title;
    QString Text;
    QString FireTime;
    bool BigText = false;

    JSON_RECORD(Entry, Id, Channel, Title, Text, FireTime, BigText)
};

QString PendingFile()
{
    return Device().DataFolder + '/' + OwnFiles::SimulatedNotifications;
}

// Replaces the whole stored list, so callers must pass every notice that is to stay. A failed
// write is only logged.
void Save(const std::vector<LocalNotification>& pending)
{
    std::vector<Entry> entries;
    entries.reserve(pending.size());
    // The names bind by position to the members of LocalNotification, so this list and the one in
    // Pending must follow its declaration order. Qt::ISODate has no milliseconds: a time of
    // 12:00:00.900 is read back as 12:00:00.
    for (const auto& [id, channel, title, text, fireTime, bigText] : pending)
        entries.push_back({id, channel, title, text, fireTime.toString(Qt::ISODate), bigText});
    if (!ReplaceFile(PendingFile(), ToJson(entries).toUtf8()))
        Log::Error("The pending notifications could not be written");
}

/// Removes those that match from the pending list, and gives them.
std::vector<LocalNotification> Take(const std::function<bool(const LocalNotification&)>& matches)
{
    std::vector<LocalNotification> taken;
    std::vector<LocalNotification> kept;
    std::ranges::partition_copy(DesktopNotifications::Pending(), std::back_inserter(taken),
                                std::back_inserter(kept), matches);
    // When nothing matched the list is unchanged, so the regular check for due notices does not
    // rewrite the file each time.
    if (!taken.empty())
        Save(kept);
    return taken;
}

// The bound is inclusive: a notice set for exactly the present moment is due.
bool IsDue(const LocalNotification& notification)
{
    return notification.FireTime <= DeviceClock::Now();
}

} // namespace

std::vector<LocalNotification> DesktopNotifications::Pending()
{
    // Thousands of notices, more than the game ever has waiting: a larger file is damaged, and holds none.
    constexpr qint64 MostBytes = 8 << 20;
    const QString stored = QString::fromUtf8(ReadFile(PendingFile(), MostBytes).value_or(QByteArray()));
    std::vector<LocalNotification> pending;
    for (const auto& [id, channel, title, text, fireTime, bigText] :
         FromJson<std::vector<Entry>>(stored).value_or(std::vector<Entry>()))
        pending.push_back({id, channel, title, text, QDateTime::fromString(fireTime, Qt::ISODate), bigText});
    return pending;
}

void DesktopNotifications::Register(const NotificationChannel& channel)
{
    Journal::Record("notice", {{"call", "register"}, {"channel", channel.Id}, {"group", channel.GroupId}});
}

void DesktopNotifications::Listen(Handler handler)
{
    // A phone would have shown these while the game was closed.
    Take(IsDue);
    // The earlier loop has to end before the new one starts, or two loops would compete for the
    // same notices and an old handler could still be given some.
    delivery_.Cancel();
    delivery_ = DeliverWhenDue(std::move(handler));
}

void DesktopNotifications::Post(const LocalNotification& notification)
{
    // The journal gets the delay from now and not the absolute time, rounded to whole seconds:
    // 1400 ms is written as 1 and 1600 ms as 2. A time already past gives a negative number.
    Journal::Record(
        "notice",
        {{"call", "send"},
         {"id", notification.Id},
         {"seconds", qRound64(static_cast<double>(DeviceClock::Now().msecsTo(notification.FireTime)) / 1000)},
         {"title", notification.Title},
         {"text", notification.Text}});
    std::vector<LocalNotification> pending = Pending();
    // An id stands for at most one waiting notice, so posting it again replaces the earlier one
    // and moves it to the end.
    std::erase_if(pending, [&notification](const LocalNotification& other) { return other.Id == notification.Id; });
    pending.push_back(notification);
    Save(pending);
}

void DesktopNotifications::Cancel(int id)
{
    Journal::Record("notice", {{"call", "cancel"}, {"id", id}});
    Take([id](const LocalNotification& notification) { return notification.Id == id; });
}

Task<> DesktopNotifications::DeliverWhenDue(Handler handler)
{
    for (;;) {
        co_await Delay(60s);
        // Take has already removed the due notices from the file when the first handler call runs,
        // so a handler may post or cancel without disturbing this loop, and none is delivered
        // twice.
        for (const LocalNotification& notification : Take(IsDue))
            handler(notification);
    }
}

} // namespace Platform::Desktop
