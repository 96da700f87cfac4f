/*
 * Compares the item's rectangle with the canvas in each frame and switches the companions when the
 * result changes. They are hidden at the start through the same Request, which first refreshes the
 * item's size; with PauseStartup, an early request can end before it reaches Apply.
 */
#include "ui/display/object_culling.h"

#include "platform/scene/display.h"
#include "platform/scene/items.h"

using Platform::FrameClock::RealTime;

namespace Game::GameProcess {

void ObjectCulling::OnCreated()
{
    // Guarded pointers replace the plain ones, so a companion destroyed later reads as null and
    // Apply skips it.
    companions_.assign(listed_.cbegin(), listed_.cend());
    settledAt_ = RealTime() + 2s;
}

void ObjectCulling::OnStart()
{
    Request(false);
}

void ObjectCulling::OnFrame()
{
    const bool isInView = RectOf(this).intersects(Platform::Display::Instance()->Canvas()->boundingRect());
    if (std::exchange(isInView_, isInView) != isInView)
        Request(isInView);
}

Task<> ObjectCulling::Request(bool shown)
{
    if (RootDelta())
        setSize(RootDelta()->size() + ExtraSize());
    if (PauseStartup() && RealTime() < settledAt_) {
        isChange_ += shown ? 1 : -1;
        if (isChange_ <= 1)
            co_return;
        co_await WaitUntil([this] { return RealTime() >= settledAt_; });
    }
    Apply(shown);
}

void ObjectCulling::Apply(bool shown) const
{
    for (const auto& companion : companions_) {
        if (companion)
            companion->setVisible(shown);
    }
}

} // namespace Game::GameProcess
