/*
 * Runs work on a pool of its own and polls for the outcome once a frame.
 */
#include "platform/time/worker.h"

#include <QThreadPool>

#include <future>

namespace Platform {
namespace {

QThreadPool& Workers()
{
    static QThreadPool pool;
    return pool;
}

} // namespace

Task<> RunOffThread(std::function<void()> work)
{
    // Shared because a packaged task cannot be copied, and because the job must outlive a caller
    // that is cancelled.
    const auto job = std::make_shared<std::packaged_task<void()>>(std::move(work));
    std::future<void> outcome = job->get_future();
    Workers().start([job] { (*job)(); });

    co_await FrameWait([&outcome] { return outcome.wait_for(0s) == std::future_status::ready; });
    outcome.get();
}

void FinishWorkers()
{
    if (Workers().activeThreadCount() > 0)
        Workers().waitForDone();
}

} // namespace Platform
