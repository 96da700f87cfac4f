/*
 * Animates the star bar and its milestones as two separate tasks, `fill_` and `layout_`, each
 * cancelled before its successor starts so that two runs never write the same values. Both read
 * `CurrentStar`, which `SetBar` therefore sets before it fills.
 */
#include "daily/calendar/daily_reward.h"

#include "platform/time/wait.h"

namespace NewGame::DailyGame::DailyGame {

std::vector<StarContents*> DailyReward::Milestones() const
{
    std::vector<StarContents*> milestones;
    for (QQuickItem* child : StarRoot()->childItems())
        if (auto* milestone = qobject_cast<StarContents*>(child))
            milestones.push_back(milestone);
    return milestones;
}

void DailyReward::SetBar(int current, int total, bool addon)
{
    SetCurrentStar(current);
    SetTotal(total);
    fill_.Cancel();
    if (current > 0)
        fill_ = FillBar(addon);
    else
        SetValue(current);
}

Task<> DailyReward::FillBar(bool addon)
{
    // The rate grows with the target, so a long bar doesn't take much longer: 10 stars fill at 40
    // a second, in about 0.25 s from empty.
    const double starsPerSecond = 3 * CurrentStar() + 10;

    SetValue(addon ? CurrentStar() - 1 : 0);
    while (Value() < CurrentStar()) {
        co_await NextFrame();
        const double step = Platform::FrameClock::FrameTime().count() * starsPerSecond;
        SetValue(std::min<double>(Value() + step, CurrentStar()));
    }
}

void DailyReward::Setup(bool faster)
{
    layout_.Cancel();
    layout_ = ShowMilestones(faster);
}

Task<> DailyReward::ShowMilestones(bool faster)
{
    const std::vector milestones = Milestones();
    for (StarContents* milestone : milestones)
        milestone->SetAppearance(StarContents::Locked);

    for (StarContents* milestone : milestones) {
        // Asked again after the pause, because `SetBar` may change the star count while the
        // milestone waits.
        const auto isWon = [this, milestone] { return CurrentStar() >= milestone->UnlockValue(); };
        const Seconds fastPause = isWon() ? 75ms : 50ms;
        co_await GameDelay(faster ? fastPause : 125ms);
        milestone->SetAppearance(isWon() ? StarContents::Victory : StarContents::Normal);
    }
}

} // namespace NewGame::DailyGame::DailyGame
