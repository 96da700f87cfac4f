#pragma once

#include "core/time/date_time.h"

namespace Game::Events {

/// `English` outranks the other two.
struct CountdownStyle {
    bool English = false;
    bool Persian = false; ///< Days and one smaller unit in words, from 30 hours up.
    bool Reverse = false; ///< Seconds first.
};

/// "05:09", or "3:05:09" from an hour up. The sign is dropped.
QString ClockText(TimeSpan span);
QString CountdownText(TimeSpan span, CountdownStyle style);

} // namespace Game::Events
