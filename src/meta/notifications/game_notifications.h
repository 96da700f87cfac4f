#pragma once

#include "platform/services/notifications.h"
#include "platform/time/frame_clock.h"

// Whatever the device's service refuses is logged, and the game goes on.
namespace Game::Notifications {

namespace AndroidNotifications {

inline constexpr auto ChannelId = "channel_id";

/// Registers the channel, listens for notifications that arrive while the game runs, and asks for the permission.
void Startup(const Platform::NotificationsPort::Handler& received);
Task<> RequestNotificationPermission();
void Send(int id, Seconds delay, const QString& title, const QString& message);
void Cancel(int id);

} // namespace AndroidNotifications

namespace GameNotifications {

void Init();
/// Replaces the notification of this id, also one that is already shown.
void Send(int id, const QString& title, const QString& text, Seconds delay);
void Cancel(int id);
int GetAPILevel();

} // namespace GameNotifications
} // namespace Game::Notifications
