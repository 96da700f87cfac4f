#pragma once

#include "core/time/date_time.h"
#include "platform/scene/scene_component.h"

#include <QQmlListProperty>

namespace Platform {
class Label;
}

namespace Game::Events {

/// One countdown of a `TimeWatch`. A label shows it by binding to `text`.
class TimeWatchSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Name, name)
    /// The period of a countdown that starts from now; 0 for one that runs to a given date.
    PUBLISHED(double, Secends, secends)
    PUBLISHED(bool, EnglishWriting, englishWriting)
    PUBLISHED(bool, PersianWriting, persianWriting)
    PUBLISHED(bool, ReverseWriting, reverseWriting)
    PUBLISHED(bool, RestartAfterTimeOut, restartAfterTimeOut)

    /// The time left; empty once it has run out.
    PUBLISHED(QString, Text, text)
    /// The same, but "00:00" once it has run out.
    PUBLISHED(QString, PrintDate, printDate)
    /// 0 at the set-up and 1 at the target.
    PUBLISHED(double, Percentage, percentage)
    PUBLISHED(bool, Installed, installed)
    PUBLISHED(bool, Timeout, timeout)

public:
    using QObject::QObject;

    struct PauseSettings {
        bool Pause = false;
        Seconds RealtimeSeconds{};
        Seconds PauseSeconds{};
    };

    PauseSettings PauseOption;

    DateTime Date() const { return date_; }
    /// Now minus the target: negative while time remains.
    TimeSpan Get() const { return curretDate_; }
    double GetProcess() const { return std::clamp(Percentage(), 0.0, 1.0); }

signals:
    /// The target has been reached.
    void callback();

private:
    friend class TimeWatch;

    void Start(DateTime now);
    void Update(DateTime now);
    bool SitOutPause();
    void End(DateTime now);
    void Show(const QString& text);

    DateTime date_;
    DateTime dateStore_;
    Seconds ticks_{};
    TimeSpan curretDate_{};
    std::optional<DateTime> endedAt_;
    std::vector<QPointer<Platform::Label>> duplicates_;
};

/// Countdowns towards dates of the game's clock, addressed by their order. They run while the watch is visible:
///
///     TimeWatch { TimeWatchSettings { id: week; persianWriting: true; onCallback: ladder.OnWeeklyCallback() } }
///     Label { text: week.text }
class TimeWatch : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Game::Events::TimeWatchSettings> settings READ SettingsList FINAL)
    Q_CLASSINFO("DefaultProperty", "settings")

    PUBLISHED(bool, StartAfterTurningOn, startAfterTurningOn)
    PUBLISHED(bool, StopUpdate, stopUpdate)

public:
    using SceneComponent::SceneComponent;

    TimeWatchSettings& Settings(int id) const;

    /// Starts every countdown from now.
    Q_INVOKABLE void Setup();
    /// Starts one towards a date. If that has passed, the countdown ends inside this call, unless it ended at this
    /// very moment already; then it ends on a later one.
    void Setup(int id, DateTime date);

    /// Labels that show a countdown without being bound to it: exactly these, or one more.
    void OnDuplicate(int id, const std::vector<Platform::Label*>& labels);
    void OnDuplicate(int id, Platform::Label* label);

    static DateTime DateParse(const QString& text);
    static DateTime TIME_NOW();

private:
    void OnStart() override;
    void OnFrame() override;

    QQmlListProperty<TimeWatchSettings> SettingsList() { return {this, &settings_}; }

    QList<TimeWatchSettings*> settings_;
};

} // namespace Game::Events
