/*
 * Runs a wheel from a push to a standstill. Push sets speed, direction and first tick; Advance
 * then moves the angle once a frame, and TakeTick compares the sector under the pointer with the
 * one awaited.
 */
#include "meta/wheel/wheel_disc.h"

#include <algorithm>
#include <cmath>

int WheelDisc::GetAxisID() const
{
    // A stop on the line between two sectors goes to the even one.
    const int nearest = static_cast<int>(std::nearbyint(Angle / (360.0 / Sectors)));
    // Adding Sectors makes a negative remainder positive: with 8 sectors, -45 degrees gives -1 and
    // then 7.
    return (nearest % Sectors + Sectors) % Sectors;
}

void WheelDisc::Push(bool spinRight, Seconds atFullSpeed)
{
    Speed = FullSpeed;
    SpinRight = spinRight;
    FullSpeedLeft = atFullSpeed;
    NextTick = GetAxisID();
}

bool WheelDisc::Advance(Seconds frame)
{
    FullSpeedLeft -= frame;
    if (FullSpeedLeft <= 0s)
        Speed = std::max(Speed - SpeedLow * frame.count(), 0.0);
    if (Speed <= 0)
        return false;

    Angle += (SpinRight ? -Speed : Speed) * frame.count();
    if (std::abs(Angle) >= 360)
        Angle = 0;
    return true;
}

bool WheelDisc::TakeTick()
{
    if (GetAxisID() != NextTick)
        return false;
    NextTick = (NextTick + (SpinRight ? Sectors - 1 : 1)) % Sectors;
    return true;
}
