#include "platform/device/device.h"

#include "platform/time/frame_clock.h"

namespace Platform {

DeviceFacts& Device()
{
    static DeviceFacts facts;
    return facts;
}

namespace DeviceClock {
namespace {

/// Milliseconds since the epoch at the frame clock's zero, once the time has been set.
std::optional<qint64> origin;

qint64 FrameMilliseconds()
{
    return std::chrono::round<std::chrono::milliseconds>(FrameClock::RealTime()).count();
}

} // namespace

QDateTime Now()
{
    return origin ? QDateTime::fromMSecsSinceEpoch(*origin + FrameMilliseconds()) : QDateTime::currentDateTime();
}

void Set(const QDateTime& now)
{
    origin = now.toMSecsSinceEpoch() - FrameMilliseconds();
}

} // namespace DeviceClock
} // namespace Platform
