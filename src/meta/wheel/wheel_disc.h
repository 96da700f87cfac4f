#pragma once

#include "platform/time/frame_clock.h"

/// The motion of a disc of equal sectors under a fixed pointer. Angles are in degrees and grow counter-clockwise;
/// sector i lies i sectors clockwise of the pointer at angle 0.
struct WheelDisc {
    static constexpr double FullSpeed = 1000;
    static constexpr double SpeedLow = 400;

    int Sectors = 1;
    /// Between -360 and 360.
    double Angle = 0;
    double Speed = 0;
    /// The angle decreases.
    bool SpinRight = false;
    /// How much longer it runs before it begins to slow down.
    Seconds FullSpeedLeft{};
    /// The sector whose arrival under the pointer ticks next.
    int NextTick = 0;

    /// The sector under the pointer.
    int GetAxisID() const;

    void Push(bool spinRight, Seconds atFullSpeed);
    /// Moves it on by one frame; false once it has stopped.
    bool Advance(Seconds frame);
    /// True once for each sector that passes the pointer, beginning with the one that it was pushed from.
    bool TakeTick();
};
