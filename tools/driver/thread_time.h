#pragma once

#include "platform/time/frame_clock.h"

#include <ctime>

/// The processor time that the calling thread has used. Unlike the wall clock it leaves other programs out.
inline Seconds ThreadTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

template <typename Work>
Seconds TimeOf(Work work)
{
    const Seconds start = ThreadTime();
    work();
    return ThreadTime() - start;
}
