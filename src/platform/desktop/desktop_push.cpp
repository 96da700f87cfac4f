/*
 * Passes messages given to Deliver straight to one listener shared by the whole process, while
 * topic changes do no more than leave a journal record.
 */
#include "platform/desktop/desktop_push.h"

#include "platform/device/journal.h"

namespace Platform::Desktop {
namespace {

PushPort::Handler listener;

} // namespace

void DesktopPush::Deliver(const PushMessage& message)
{
    // A message that comes before Listen has been called is dropped, not queued.
    if (listener)
        listener(message);
}

Task<QString> DesktopPush::CheckDependencies()
{
    co_return QString();
}

void DesktopPush::Listen(const Handler& handler)
{
    listener = handler;
}

Task<> DesktopPush::Subscribe(QString topic)
{
    Journal::Record("push", {{"subscribe", topic}});
    co_return;
}

Task<> DesktopPush::Unsubscribe(QString topic)
{
    Journal::Record("push", {{"unsubscribe", topic}});
    co_return;
}

} // namespace Platform::Desktop
