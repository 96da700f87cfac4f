#include "ui/panels/panel_fades.h"

#include "platform/scene/items.h"
#include "platform/time/ease.h"

#include <map>

namespace PanelFades {
namespace {

constexpr Seconds OpeningTime = 0.1s;
constexpr Seconds ClosingTime = 0.2s;

/// A fade's right to its panel, which lasts until a later fade claims the same panel.
class Claim {
public:
    explicit Claim(const QQuickItem* panel) : panel_(panel) { holders_[panel] = this; }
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

Task<> Open(QQuickItem* panel)
{
    if (!panel)
        co_return;
    const Claim claim(panel);
    panel->setOpacity(0);
    panel->setVisible(true);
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
