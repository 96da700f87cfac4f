/*
 * Numbers each write with an atomic counter and refuses those that match the armed number; flushes
 * have a switch of their own.
 */
#include "platform/data/write_faults.h"

#include <atomic>

namespace Platform::WriteFaults {
namespace {

// Workers write files too.
std::atomic<int> count = 0;
// 0 means that no write is to fail.
std::atomic<int> firstRefused = 0;
std::atomic<bool> isLasting = false;
std::atomic<bool> areFlushesRefused = false;

} // namespace

void Arm(int nth, bool lasting)
{
    isLasting = lasting;
    // With 5 writes counted, Arm(2, false) stores 7: write 6 passes, 7 fails and 8 passes. With
    // `lasting`, 8 fails too.
    firstRefused = count + nth;
}

void RefuseFlushes(bool refused)
{
    areFlushesRefused = refused;
}

void Disarm()
{
    firstRefused = 0;
    areFlushesRefused = false;
}

int Count()
{
    return count;
}

bool Refuses()
{
    const int write = ++count;
    const int first = firstRefused;
    return first > 0 && (write == first || (isLasting && write > first));
}

bool RefusesFlush()
{
    return areFlushesRefused;
}

} // namespace Platform::WriteFaults
