#pragma once

#include "platform/device/device.h"

#include <chrono>

namespace Platform::Desktop {

DeviceFacts DescribeMachine(const QString& dataFolder);

/// Time since the machine started, including the time that it slept.
std::chrono::microseconds Uptime();

} // namespace Platform::Desktop
