#pragma once

#include "platform/services/push.h"

namespace Platform::Desktop {

/// No message reaches a desktop by itself; the driver delivers them.
class DesktopPush final : public PushPort {
public:
    static void Deliver(const PushMessage& message);

    Task<QString> CheckDependencies() override;
    void Listen(const Handler& handler) override;
    Task<> Subscribe(QString topic) override;
    Task<> Unsubscribe(QString topic) override;
};

} // namespace Platform::Desktop
