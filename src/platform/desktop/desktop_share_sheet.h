#pragma once

#include "platform/services/share_sheet.h"

namespace Platform::Desktop {

/// Shows what would be shared in place of sending it.
class DesktopShareSheet final : public ShareSheetPort {
public:
    /// The driver turns this off to play a device whose sheet fails.
    static inline bool Works = true;

    bool Show(const ShareRequest& request) override;
};

} // namespace Platform::Desktop
