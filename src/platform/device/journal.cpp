/*
 * Collects records in one list in memory, shared by all threads under a mutex, until Take empties
 * it.
 */
#include "platform/device/journal.h"

#include <atomic>
#include <mutex>

namespace Platform::Journal {
namespace {

std::atomic isKept = false;
std::mutex mutex;
Json records = Json::array();

} // namespace

void Keep()
{
    isKept = true;
}

bool IsKept()
{
    return isKept;
}

void Record(const QString& kind, const Json& fields)
{
    if (!isKept)
        return;
    Json record = {{"kind", kind}};
    // The fields are merged over the record, so one named "kind" would replace the kind given.
    if (fields.is_object())
        record.update(fields);
    // The record is built before locking, so threads wait for each other only during the append.
    const std::scoped_lock lock(mutex);
    records.push_back(std::move(record));
}

Json Take()
{
    const std::scoped_lock lock(mutex);
    return std::exchange(records, Json::array());
}

} // namespace Platform::Journal
