/*
 * Enabling starts a coroutine, kept in pending_, that waits for the optional condition and then
 * the delay before Act runs; disabling cancels it. The lists filled from QML are copied into
 * guarded pointers on creation, so items destroyed since then are skipped.
 */
#include "ui/widgets/timed_action.h"

#include "platform/device/log.h"
#include "platform/device/random.h"
#include "platform/scene/items.h"
#include "platform/scene/scenes.h"

void TimeEvent::HideStartup()
{
    for (const auto& item : events_) {
        if (item && StartupHide())
            item->setVisible(false);
    }
}

void TimeEvent::DsiplayMode(bool enabled)
{
    // Repeating the current state does not restart the delay. While the item is hidden just the
    // flag changes, and OnEnable reads it later.
    if (std::exchange(isSwitchedOn_, enabled) == enabled || !isVisible())
        return;
    OnDisable();
    OnEnable();
}

void TimeEvent::OnCreated()
{
    events_.assign(listedEvents_.cbegin(), listedEvents_.cend());
    buttons_.assign(listedButtons_.cbegin(), listedButtons_.cend());
}

void TimeEvent::OnEnable()
{
    if (!isSwitchedOn_)
        return;
    HideStartup();
    pending_ = Schedule();
}

Task<> TimeEvent::Schedule()
{
    if (BeginByThread()) {
        co_await WaitUntil([this] { return (ObjectChecked() && ObjectChecked()->isVisible()) == BoolChecked(); });
        co_await NextFrame();
    }
    // A random range wins over Secends; with neither above 0, Act follows without a delay.
    if (const QPointF range = RandomSeconds(); range.x() > 0)
        co_await GameDelay(Seconds(Platform::Random::Between(range.x(), range.y())));
    else if (Secends() > 0)
        co_await GameDelay(Seconds(Secends()));
    Act();
}

void TimeEvent::Act()
{
    for (const auto& button : buttons_) {
        if (button)
            button->setEnabled(ShowOrHide());
    }
    for (const auto& item : events_) {
        if (item)
            ActOn(item);
    }
    Animate();
    ChangeScene();

    // events_ still counts entries whose items are destroyed, so a timer that was given items does
    // not turn on itself. This comes last because ActOn may destroy the timer.
    if (!Animation() && events_.empty()) {
        if (Logs())
            Platform::Log::Info("Destroy In Time");
        ActOn(this);
    }
}

void TimeEvent::ActOn(QQuickItem* item) const
{
    if (DestroyEnd())
        Destroy(item);
    else
        item->setVisible(ShowOrHide());
}

void TimeEvent::Animate() const
{
    if (!Animation())
        return;
    Animation()->Stop();
    if (!KeyName().isEmpty())
        Animation()->Play(KeyName());
    if (Logs())
        Platform::Log::Info(QString("[Timer Debug] [Animator: %1] [Object: %2]").arg(KeyName(), objectName()));
}

void TimeEvent::ChangeScene() const
{
    Platform::Scenes* scenes = Platform::Scenes::Core.Get();
    // The step is added to the active index: PreviusPage on scene 0 gives -1 and loads nothing.
    for (const auto& [isAsked, step] : {std::pair(RestartPage(), 0), {NextPage(), 1}, {PreviusPage(), -1}}) {
        const int index = scenes->ActiveIndex() + step;
        if (isAsked && index >= 0 && index < scenes->Count())
            scenes->LoadAsync(index);
    }
}
