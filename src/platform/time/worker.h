#pragma once

#include "platform/time/wait.h"

namespace Platform {

/// Runs `work` on another thread; the task ends on the main thread, in a later frame, with what `work` threw.
Task<> RunOffThread(std::function<void()> work);

/// Blocks until no worker runs.
void FinishWorkers();

} // namespace Platform

/// Runs `work` on another thread and hands its result back on the main thread. `work` owns copies of its inputs.
template <typename Work>
Task<std::invoke_result_t<Work>> RunWorker(Work work)
{
    using Result = std::invoke_result_t<Work>;
    if constexpr (std::is_void_v<Result>) {
        co_await Platform::RunOffThread(std::move(work));
    } else {
        const auto result = std::make_shared<std::optional<Result>>();
        co_await Platform::RunOffThread([result, work = std::move(work)]() mutable { result->emplace(work()); });
        co_return std::move(**result);
    }
}
