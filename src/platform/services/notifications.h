#pragma once

#include "platform/time/task.h"

#include <QDateTime>

#include <functional>

namespace Platform {

struct NotificationChannel {
    QString Id;
    QString Name;
    QString Description;
    int Importance = 0;
    QString GroupId;
    QString GroupName;
};

struct LocalNotification {
    int Id = 0;
    QString Channel;
    QString Title;
    QString Text;
    QDateTime FireTime; ///< On the device's clock.
    bool BigText = false;
};

/// Notifications that the device shows at a set time, whether the game runs or not. What it refuses throws.
class NotificationsPort {
public:
    using Handler = std::function<void(const LocalNotification&)>;

    virtual ~NotificationsPort() = default;

    /// Registers the channel and its group.
    virtual void Register(const NotificationChannel& /*channel*/) {}
    /// The handler hears, on the main thread, of those that fall due while the game runs.
    virtual void Listen(Handler /*handler*/) {}
    /// Ends when the player has answered, either way.
    virtual Task<> RequestPermission() { co_return; }
    /// Replaces an earlier one with the same id.
    virtual void Post(const LocalNotification& /*notification*/) {}
    virtual void Cancel(int /*id*/) {}
};

} // namespace Platform
