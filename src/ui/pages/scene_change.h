#pragma once

#include "platform/time/task.h"

/// Changes of scene by their distance in the build order, one at a time.
namespace SceneChange {

/// From a successful `Reserve` until the next scene is made.
bool IsPending();
/// False when a change is pending or there is no such scene.
bool Reserve(int offset);
Task<> Load(int offset);

} // namespace SceneChange
