/*
 * Posts the game's reminders to the desktop notification service and looks at what is pending. The
 * fixture installs that service before a test runs, and the sandbox clock can be set, so delays
 * come out as exact seconds.
 */
#include "core/hub/market_type.h"
#include "meta/notifications/notification_call.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/device/device.h"
#include "platform/device/port.h"
#include "support/sandbox_test.h"

namespace {

using namespace Platform;
using Desktop::DesktopNotifications;

class Notifications : public SandboxTest {
protected:
    Notifications() { Port<NotificationsPort>::Install<DesktopNotifications>(); }

    /// The seconds until each pending notification, by id.
    static std::map<int, qint64> Delays()
    {
        std::map<int, qint64> delays;
        // Adding instead of assigning exposes duplicates: if id 10 were pending twice, its 86400
        // would read 172800.
        for (const LocalNotification& notice : DesktopNotifications::Pending())
            delays[notice.Id] += DeviceClock::Now().secsTo(notice.FireTime);
        return delays;
    }
};

TEST_F(Notifications, EachReminderKeepsItsDelayAndReplacesItself)
{
    // Half a minute before midnight gives the notice with id 222 a delay of 30 seconds.
    Box.SetNow(QDateTime({2025, 3, 3}, {23, 59, 30}));
    // The second round must replace the notices of the first, not add to them.
    for (int round = 0; round < 2; ++round) {
        NotificationCall::DailyBonus();
        NotificationCall::PiggyBank();
        NotificationCall::DailyChallenge();
        NotificationCall::SpinnerTimer(28800);
    }
    EXPECT_EQ(Delays(), (std::map<int, qint64>{{10, 86400}, {61, 4800}, {62, 172800}, {222, 30}, {777, 28800}}));

    NotificationCall::SpinnerTimerCancel();
    EXPECT_FALSE(Delays().contains(777));
}

TEST_F(Notifications, ADeviceWithoutPersianGetsNone)
{
    // Country and market are set before the item is created and the reminder is called.
    Device().Country = "us";
    Game::GameApp::App::SetType(Game::GameApp::MarketType::GooglePlay);
    Show("NotificationCall {}");
    NotificationCall::DailyBonus();
    Wait(1s);
    EXPECT_THAT(Events().Matching("notice"), testing::IsEmpty());
}

TEST_F(Notifications, ARefusingServiceDoesNotFailTheCaller)
{
    struct Refusing : NotificationsPort {
        void Post(const LocalNotification&) override { throw std::runtime_error("No permission"); }
    };
    // This takes the place of the port installed by the fixture; the exception from Post must not
    // get past DailyBonus.
    Port<NotificationsPort>::Install<Refusing>();
    EXPECT_NO_THROW(NotificationCall::DailyBonus());
}

} // namespace
