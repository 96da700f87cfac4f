/*
 * Keeps time from one reading of the device's clock, stored as an origin, to which the frame
 * clock's elapsed time is added.
 */
#include "core/time/steady_clock.h"

#include "platform/device/device.h"

namespace Game::Utility::SteadyClock {
namespace {

/// Milliseconds since the epoch at the frame clock's zero.
std::optional<qint64> origin;

qint64 Elapsed()
{
    return std::chrono::round<std::chrono::milliseconds>(Platform::FrameClock::RealTime()).count();
}

DateTime Read(Qt::TimeSpec zone)
{
    // The first reading sets the origin; later ones reuse it until UpdateOffset is called.
    if (!origin)
        UpdateOffset();
    return DateTime(QDateTime::fromMSecsSinceEpoch(*origin + Elapsed(), zone));
}

} // namespace

DateTime Now()
{
    return Read(Qt::LocalTime);
}

DateTime UtcNow()
{
    return Read(Qt::UTC);
}

void UpdateOffset()
{
    origin = Platform::DeviceClock::Now().toMSecsSinceEpoch() - Elapsed();
}

} // namespace Game::Utility::SteadyClock
