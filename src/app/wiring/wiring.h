#pragma once

namespace Wiring {

/// Gives every port its implementation.
void InstallPorts();

/// What runs once, before the first scene.
void RunStartupHooks();

} // namespace Wiring
