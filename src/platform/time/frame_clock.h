#pragma once

#include <chrono>
#include <functional>
#include <memory>

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

namespace Platform {

class TaskState;

/// The one clock behind waits, tweens and time-outs. It moves only when it is stepped.
namespace FrameClock {

/// Time since the start, including the time that the game was paused or the machine asleep.
Seconds RealTime();
/// Time since the start as play sees it: it stops while the game is paused and skips long stalls.
Seconds GameTime();
/// Time since the start as the screen shows it: it skips long stalls, but runs on while the game is paused.
Seconds ShownTime();
/// The game time that the current frame covers.
Seconds FrameTime();

double TimeScale();
void SetTimeScale(double scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

void SetPaused(bool paused);

/// Moves the clock on. Together with ResumeDueWaits, this is one frame.
void Advance(std::chrono::microseconds elapsed);
/// Resumes, in the order in which they began, the waits of earlier frames that are now due.
void ResumeDueWaits();

void AddWait(std::shared_ptr<TaskState> task, std::function<bool()> isDue);

} // namespace FrameClock
} // namespace Platform
