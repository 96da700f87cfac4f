/*
 * Passes the game's local notifications to the device's notification port. GameNotifications is
 * the layer the game calls, and it hands its work to AndroidNotifications, which fills in the
 * channel and the firing time. Init comes first, since it registers the channel that Send posts
 * to. Standard exceptions from the port end in the log and do not reach the caller.
 */
#include "meta/notifications/game_notifications.h"

#include "core/utility/device_info.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/device/port.h"

using namespace Platform;

namespace Game::Notifications {
namespace {

constexpr int DefaultImportance = 3;

void LogFailure(const std::exception& failure)
{
    Log::Error(QString("NotificationManager = ") + failure.what());
}

void Attempt(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& failure) {
        LogFailure(failure);
    }
}

} // namespace

void AndroidNotifications::Startup(const NotificationsPort::Handler& received)
{
    Attempt([&received] {
        Port<NotificationsPort>()->Register({.Id = ChannelId,
                                             .Name = "Default Channel",
                                             .Description = "Generic notifications",
                                             .Importance = DefaultImportance,
                                             .GroupId = "Main",
                                             .GroupName = "Main notifications"});
        Port<NotificationsPort>()->Listen(received);
        // Not awaited, so Startup returns without waiting for the player's answer.
        RequestNotificationPermission();
    });
}

Task<> AndroidNotifications::RequestNotificationPermission()
{
    // Needs its own handler: an exception thrown after the coroutine has suspended would no longer
    // pass through the `Attempt` in Startup.
    try {
        co_await Port<NotificationsPort>()->RequestPermission();
    } catch (const std::exception& failure) {
        LogFailure(failure);
    }
}

void AndroidNotifications::Send(int id, Seconds delay, const QString& title, const QString& message)
{
    Attempt([&] {
        // The port takes a point in time, not a delay. Dividing by 1ms gives the count of
        // milliseconds, so 48h becomes 172,800,000 added to the device's clock.
        Port<NotificationsPort>()->Post({.Id = id,
                                         .Channel = ChannelId,
                                         .Title = title,
                                         .Text = message,
                                         .FireTime = DeviceClock::Now().addMSecs(qRound64(delay / 1ms)),
                                         .BigText = true});
    });
}

void AndroidNotifications::Cancel(int id)
{
    Attempt([id] { Port<NotificationsPort>()->Cancel(id); });
}

void GameNotifications::Init()
{
    AndroidNotifications::Startup([](const LocalNotification& received) {
        Log::Info(QString("Notification received: %1, %2, %3, %4")
                      .arg(QString::number(received.Id), received.Title, received.Text, received.Channel));
    });
}

void GameNotifications::Send(int id, const QString& title, const QString& text, Seconds delay)
{
    // Cancelled first, so that one id never stands for both an old and a new notification.
    Cancel(id);
    AndroidNotifications::Send(id, delay, title, text);
}

void GameNotifications::Cancel(int id)
{
    AndroidNotifications::Cancel(id);
}

int GameNotifications::GetAPILevel()
{
    return Utility::GetAPILevel();
}

} // namespace Game::Notifications
