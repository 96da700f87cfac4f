/*
 * Registers a push handler once the dependency check passes, and wraps topic changes in log lines
 * before and after the awaited call. The handler can open a link and set a shared reward flag.
 */
#include "core/events/push_init.h"

#include "core/ports/payments_port.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/services/links.h"
#include "platform/services/push.h"

using namespace Platform;

namespace {

void OnMessage(const PushMessage& message)
{
    // A message without a notification is dropped whole, its link and reward included.
    if (!message.Notification)
        return;
    Log::Info("Received a notification: " + message.Notification->Title);
    Log::Info("Body: " + message.Notification->Body);

    if (const auto link = message.Data.find("update_link"); link != message.Data.end()) {
        // A link that contains this app's own package ID leads to the store page; any other is
        // opened as it stands.
        if (link->second.contains(Device().PackageId))
            Port<PaymentsPort>()->OpenStorePage();
        else
            Port<LinksPort>()->Open(link->second);
    }
    if (message.Data.contains("game_reward"))
        PushInit::OpenByReward = true;
}

} // namespace

Task<> PushInit::Listen()
{
    // An empty text means nothing is lacking; otherwise it is logged and no handler is registered.
    const QString lack = co_await Port<PushPort>()->CheckDependencies();
    if (lack.isEmpty())
        Port<PushPort>()->Listen(OnMessage);
    else
        Log::Error("Push messages are off: " + lack);
}

Task<> PushInit::Subscribe(QString topic)
{
    Log::Info("Subbing " + topic);
    co_await Port<PushPort>()->Subscribe(topic);
    Log::Info("Subbed " + topic);
}

Task<> PushInit::Unsubscribe(QString topic)
{
    Log::Info("unSubbing " + topic);
    co_await Port<PushPort>()->Unsubscribe(topic);
    Log::Info("unSubbed " + topic);
}
