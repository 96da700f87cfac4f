#pragma once

#include "platform/time/task.h"

/// The vibration setting and its pulses. No build has a vibrator to drive, so the pulses are silent.
namespace Game::MobileVibration {

inline bool IsSupport = false;
inline bool IsVibration = false;

/// The stored setting; off, and not stored, without support.
bool VIBRATION();
void SetVIBRATION(bool on);
bool Exist();

inline void VeryWeak() {}
inline void Weak() {}
inline void Medium() {}
inline void Hard() {}
inline void Intense() {}
Task<> LimitedRepetition(int number, int delayMilliseconds);

} // namespace Game::MobileVibration
