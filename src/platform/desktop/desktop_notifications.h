#pragma once

#include "platform/services/notifications.h"

#include <QObject>

namespace Platform::Desktop {

/// Keeps the pending notifications in a file, as a phone keeps them beyond the process. It shows none.
class DesktopNotifications final : public QObject, public NotificationsPort {
public:
    static std::vector<LocalNotification> Pending();

    void Register(const NotificationChannel& channel) override;
    void Listen(Handler handler) override;
    void Post(const LocalNotification& notification) override;
    void Cancel(int id) override;

private:
    Task<> DeliverWhenDue(Handler handler);

    Task<> delivery_;
};

} // namespace Platform::Desktop
