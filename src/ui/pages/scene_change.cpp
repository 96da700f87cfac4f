/*
 * Allows one scene change at a time by noting the load count at which it was reserved. The
 * reservation lapses by itself when the count moves on.
 */
#include "ui/pages/scene_change.h"

#include "platform/scene/scenes.h"

namespace SceneChange {
namespace {

using Platform::Scenes;

std::optional<int> reservedDuringLoad;

} // namespace

bool IsPending()
{
    // Reserved at count 4, a change is pending until the count reads 5.
    return Scenes::Core && reservedDuringLoad == Scenes::Core->LoadCount();
}

bool Reserve(int offset)
{
    if (!Scenes::Core || IsPending())
        return false;
    // In a build of three scenes, offset 1 from index 2 gives 3 and is refused.
    const int target = Scenes::Core->ActiveIndex() + offset;
    if (target < 0 || target >= Scenes::Core->Count())
        return false;
    reservedDuringLoad = Scenes::Core->LoadCount();
    return true;
}

Task<> Load(int offset)
{
    // Checks neither range nor reservation, so a successful reservation must come first.
    return Scenes::Core->LoadAsync(Scenes::Core->ActiveIndex() + offset);
}

} // namespace SceneChange
