#pragma once

#include <utility>

/// Keeps something raised or blocked until it is released or goes out of scope, which it also does when the task
/// that holds it is cancelled.
class [[nodiscard]] Hold {
public:
    Hold() = default;
    explicit Hold(void (*release)()) : release_(release) {}
    Hold(Hold&& other) noexcept : release_(std::exchange(other.release_, nullptr)) {}
    ~Hold() { Release(); }

    Hold& operator=(Hold other) noexcept
    {
        std::swap(release_, other.release_);
        return *this;
    }

    void Release()
    {
        if (const auto release = std::exchange(release_, nullptr))
            release();
    }

private:
    void (*release_)() = nullptr;
};
