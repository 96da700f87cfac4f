#include "core/timers/time_watch.h"

#include "core/time/game_time.h"
#include "core/timers/countdown_text.h"
#include "platform/device/log.h"
#include "platform/widgets/label.h"

namespace Game::Events {
namespace {

/// Lets a period of 90 s show "01:30" first.
constexpr auto Grace = 50ms;
/// The target counts as reached from here on, since the time left rounds to zero.
constexpr auto NearEnough = 500ms;

} // namespace

void TimeWatchSettings::Start(DateTime now)
{
    if (Secends() > 0) {
        dateStore_ = now.AddSeconds(Secends());
        date_ = dateStore_ + Grace;
    } else {
        dateStore_ = date_;
    }
    ticks_ = date_ - now;
    PauseOption = {};
    SetInstalled(true);
    SetTimeout(false);
    Platform::Log::Info(QString("TimeWatch START BY %1 In %2").arg(Name(), date_.ToString()));
    Update(now);
}

void TimeWatchSettings::Update(DateTime now)
{
    if (Timeout() || !Installed() || SitOutPause())
        return;

    curretDate_ = now - date_;
    SetPercentage(ticks_ == 0s ? 1 : curretDate_ / ticks_ + 1);
    Show(CountdownText(curretDate_, {EnglishWriting(), PersianWriting(), ReverseWriting()}));
    SetPrintDate(Text());
    // Once a moment: a callback that sets its own countdown up again must not recurse, and at the end of the
    // calendar the clock stands still.
    if (curretDate_ >= -NearEnough && endedAt_ != now)
        End(now);
}

/// True while paused. Afterwards the target moves on by the length of the pause.
bool TimeWatchSettings::SitOutPause()
{
    const Seconds clock = Platform::FrameClock::RealTime();
    if (PauseOption.Pause) {
        PauseOption.PauseSeconds = clock - PauseOption.RealtimeSeconds;
        return true;
    }
    PauseOption.RealtimeSeconds = clock;
    date_ += PauseOption.PauseSeconds;
    ticks_ += std::exchange(PauseOption.PauseSeconds, 0s);
    return false;
}

void TimeWatchSettings::End(DateTime now)
{
    if (!RestartAfterTimeOut()) {
        SetPrintDate("00:00");
        Show({});
    }
    SetTimeout(true);
    Platform::Log::Info("Timeout Name " + Name());
    endedAt_ = now;
    emit callback();

    // The callback may have set it up anew, and a period that ends as it starts would restart for ever.
    const bool repeats = Timeout() && RestartAfterTimeOut() && Seconds(Secends()) > NearEnough;
    if (repeats && Utility::TimeNow() <= dateStore_.AddSeconds(Secends()))
        Start(dateStore_);
}

void TimeWatchSettings::Show(const QString& text)
{
    SetText(text);
    std::erase(duplicates_, nullptr);
    for (const auto& label : duplicates_) {
        if (label->isVisible() || text.isEmpty())
            label->SetText(text);
    }
}

TimeWatchSettings& TimeWatch::Settings(int id) const
{
    if (id < 0 || id >= settings_.size())
        throw std::out_of_range("The watch has no countdown " + std::to_string(id));
    return *settings_[id];
}

void TimeWatch::Setup()
{
    const DateTime now = TIME_NOW();
    for (TimeWatchSettings* countdown : std::as_const(settings_))
        countdown->Start(now);
}

void TimeWatch::Setup(int id, DateTime date)
{
    TimeWatchSettings& countdown = Settings(id);
    countdown.SetSecends(0);
    countdown.date_ = date;
    countdown.Start(TIME_NOW());
}

void TimeWatch::OnDuplicate(int id, const std::vector<Platform::Label*>& labels)
{
    Settings(id).duplicates_.assign(labels.begin(), labels.end());
}

void TimeWatch::OnDuplicate(int id, Platform::Label* label)
{
    if (label)
        Settings(id).duplicates_.emplace_back(label);
}

DateTime TimeWatch::DateParse(const QString& text)
{
    return Utility::DateParse(text);
}

DateTime TimeWatch::TIME_NOW()
{
    return Utility::TimeNow();
}

void TimeWatch::OnStart()
{
    if (StartAfterTurningOn())
        Setup();
}

void TimeWatch::OnFrame()
{
    if (StopUpdate())
        return;
    const DateTime now = TIME_NOW();
    for (TimeWatchSettings* countdown : std::as_const(settings_))
        countdown->Update(now);
}

} // namespace Game::Events
