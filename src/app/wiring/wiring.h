#pragma once

namespace Wiring {

/// Adds each owner's own form of its record to the store's rules, so that a damaged one is told at the start.
void GuardRecords();
/// Gives every port its implementation, and guards the records.
void InstallPorts();

/// What runs once, before the first scene.
void RunStartupHooks();

} // namespace Wiring
