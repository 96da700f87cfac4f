#pragma once

#include "platform/data/json.h"
#include "platform/time/task.h"

#include <map>

namespace Platform {

struct PushMessage {
    struct Notice {
        QString Title;
        QString Body;

        JSON_RECORD(Notice, Title, Body)
    };

    std::optional<Notice> Notification;
    std::map<std::string, QString> Data;

    JSON_RECORD(PushMessage, Notification, Data)
};

/// Messages that the game's maker sends to the device.
class PushPort {
public:
    using Handler = std::function<void(const PushMessage&)>;

    virtual ~PushPort() = default;

    /// What the service lacks on this device; empty when it can run.
    virtual Task<QString> CheckDependencies() { co_return "Unavailable"; }
    /// The handler is called on the main thread.
    virtual void Listen(const Handler& /*handler*/) {}
    virtual Task<> Subscribe(QString /*topic*/) { co_return; }
    virtual Task<> Unsubscribe(QString /*topic*/) { co_return; }
};

} // namespace Platform
