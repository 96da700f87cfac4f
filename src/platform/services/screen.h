#pragma once

#include <QSize>

namespace Platform {

/// The screen of a phone. A window has no notch, its user chooses its size, and the desktop decides when to sleep.
class ScreenPort {
public:
    virtual ~ScreenPort() = default;

    /// The band at the top that lies outside the safe area, in pixels.
    virtual double TopInset() { return 0; }
    /// Renders at this size, stretched over the whole screen.
    virtual void SetResolution(QSize /*pixels*/) {}
    virtual void NeverSleep() {}
};

} // namespace Platform
