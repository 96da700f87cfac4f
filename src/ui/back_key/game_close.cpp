/*
 * Works through the groups in order, so a later group is watched only after the earlier ones are
 * done.
 */
#include "ui/back_key/game_close.h"

#include "platform/device/log.h"

namespace Game::GameApp {

Task<> GameClose::Watch()
{
    for (ObjectList* group : std::as_const(groups_)) {
        // none_of is true for an empty list, so without this an empty group would emit its
        // callback.
        if (group->Items.empty())
            continue;
        co_await WaitUntil([group] { return std::ranges::none_of(group->Items, &QQuickItem::isVisible); });
        if (group->DelayMilliseconds() > 0)
            co_await Delay(1ms * group->DelayMilliseconds());
        emit group->callback();
        Platform::Log::Info("Callback: " + group->Name());
    }
}

} // namespace Game::GameApp
