#include "ui/panels/panel_fades.h"

#include "platform/scene/items.h"
#include "platform/time/ease.h"

#include <QQuickWindow>
#include <QScopeGuard>

#include <map>
#include <ranges>

namespace PanelFades {
namespace {

constexpr Seconds OpeningTime = 0.1s;
constexpr Seconds ClosingTime = 0.2s;
/// Covers the swell of a window's content as well as its fade.
constexpr Seconds SettlingTime = 0.3s;

/// Until when each panel takes no press: one that opens until its motion has settled, one that closes for good. A
/// time that has passed means nothing, and is forgotten now and then.
std::map<const QQuickItem*, Seconds> deafUntil;

bool IsDeaf(const QQuickItem* panel)
{
    const auto held = deafUntil.find(panel);
    return held != deafUntil.end() && held->second > Platform::FrameClock::ShownTime();
}

/// The frontmost item that would take a press at the point.
const QQuickItem* ReceiverAt(const QQuickItem& item, QPointF scenePoint)
{
    if (!item.isVisible() || !item.isEnabled())
        return nullptr;
    const QPointF point = item.mapFromScene(scenePoint);
    if (item.clip() && !item.contains(point))
        return nullptr;
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (const QQuickItem* child : children | std::views::reverse) {
        if (const QQuickItem* receiver = ReceiverAt(*child, scenePoint))
            return receiver;
    }
    return item.acceptedMouseButtons() != Qt::NoButton && item.contains(point) ? &item : nullptr;
}

/// Drops the presses that would reach a panel that is opening or closing.
class PressGuard : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::TouchBegin)
            return false;
        const auto& points = static_cast<const QPointerEvent*>(event)->points();
        const auto* window = qobject_cast<const QQuickWindow*>(parent());
        if (points.isEmpty() || !window)
            return false;
        return IsUnsettled(ReceiverAt(*window->contentItem(), points.first().scenePosition()));
    }
};

void Deafen(const QQuickItem* panel, Seconds until)
{
    static QPointer<QQuickWindow> guarded;
    if (QQuickWindow* window = panel->window(); window && window != guarded) {
        window->installEventFilter(new PressGuard(window));
        guarded = window;
    }
    const Seconds now = Platform::FrameClock::ShownTime();
    std::erase_if(deafUntil, [now](const auto& held) { return held.second <= now; });
    deafUntil[panel] = until;
}

void Settle(const QQuickItem* panel, Seconds motion)
{
    Deafen(panel, Platform::FrameClock::ShownTime() + std::max(motion, SettlingTime));
}

/// A fade's right to its panel, which lasts until a later fade claims the same panel.
class Claim {
public:
    explicit Claim(const QQuickItem* panel) : panel_(panel)
    {
        holders_[panel] = this;
        // What the last fade made of the panel's presses is for this one to say.
        deafUntil.erase(panel);
    }
    Q_DISABLE_COPY_MOVE(Claim)

    ~Claim()
    {
        if (Holds())
            holders_.erase(panel_);
    }

    bool Holds() const
    {
        const auto holder = holders_.find(panel_);
        return holder != holders_.end() && holder->second == this;
    }

private:
    static inline std::map<const QQuickItem*, const Claim*> holders_;

    const QQuickItem* panel_;
};

double Step(Seconds wholeFade)
{
    return Platform::FrameClock::FrameTime() / wholeFade;
}

} // namespace

bool IsUnsettled(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (IsDeaf(item))
            return true;
    }
    return false;
}

Task<> Open(QQuickItem* panel)
{
    if (!panel)
        co_return;
    const Claim claim(panel);
    panel->setOpacity(0);
    panel->setVisible(true);
    Settle(panel, OpeningTime);
    while (claim.Holds()) {
        panel->setOpacity(std::min(1.0, panel->opacity() + Step(OpeningTime)));
        if (panel->opacity() >= 1)
            co_return;
        co_await NextFrame();
    }
}

Task<> Close(QQuickItem* panel)
{
    if (!panel)
        co_return;
    const Claim claim(panel);
    Deafen(panel, Seconds::max());
    const auto hear = qScopeGuard([panel, &claim] {
        if (claim.Holds())
            deafUntil.erase(panel);
    });
    while (claim.Holds()) {
        const double opacity = panel->opacity() - Step(ClosingTime);
        if (opacity <= 0 || !panel->isVisible()) {
            // In this order, since what hears of the hiding may open the panel again.
            panel->setOpacity(1);
            panel->setVisible(false);
            co_return;
        }
        panel->setOpacity(opacity);
        co_await NextFrame();
    }
}

void Show(QQuickItem* panel)
{
    if (!panel)
        return;
    const Claim claim(panel);
    panel->setOpacity(1);
    Reactivate(panel);
    Settle(panel, {});
}

void Hide(QQuickItem* panel)
{
    if (!panel)
        return;
    const Claim claim(panel);
    panel->setVisible(false);
}

Task<> Fade(QQuickItem* panel, FadeMode mode, Seconds duration)
{
    if (!panel)
        co_return;
    const Claim claim(panel);
    if (mode == FadeMode::In && !panel->isVisible())
        Settle(panel, duration);
    panel->setVisible(true);

    const EaseCurve curve = CurveOf(Ease::Unset);
    const double from = panel->opacity();
    const double to = mode == FadeMode::In ? 1 : 0;
    for (Seconds elapsed{}; claim.Holds();) {
        if (elapsed >= duration) {
            panel->setOpacity(to);
            if (mode == FadeMode::Out)
                panel->setVisible(false);
            co_return;
        }
        panel->setOpacity(std::lerp(from, to, curve(elapsed / duration)));
        co_await NextFrame();
        elapsed += Platform::FrameClock::FrameTime();
    }
}

} // namespace PanelFades
