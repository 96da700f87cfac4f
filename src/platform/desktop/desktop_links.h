#pragma once

#include "platform/services/links.h"

namespace Platform::Desktop {

/// Shows where a link leads in place of following it.
class DesktopLinks final : public LinksPort {
public:
    void Open(const QString& url) override;
};

} // namespace Platform::Desktop
