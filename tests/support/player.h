#pragma once

#include "platform/time/frame_clock.h"
#include "support/events.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

/// A person with a device, playing the real game through `velmorinta-drive`. A step that cannot be taken throws,
/// saying what was on the screen; a fault in the game's log or a crash fails the test.
class Player {
public:
    struct Options {
        QString Now = "2025-03-03T14:37:10";
        int Seed = 1;
        QString ServerFolder; ///< For two players on one server, one after the other.
        QString Size = "540x960";
    };

    /// Switches the device on; the game starts with `Launch`.
    Player();
    explicit Player(Options options);
    ~Player();

    /// Any driver command; `Try` gives a refusal back in place of throwing.
    Json Do(const QString& command);
    Json Try(const QString& command);

    void Launch() { Do("launch"); }
    void Wait(Seconds length);
    void Until(const QString& name, Seconds limit = 15s);
    void UntilGone(const QString& name, Seconds limit = 15s);
    void UntilText(const QString& text, Seconds limit = 15s);
    void UntilScene(const QString& scene, Seconds limit = 15s);
    /// Waits until a tap can reach the control, then taps it.
    void Tap(const QString& name, Seconds limit = 15s);
    void Input(const QString& name, const QString& text) { Do("input " + name + ' ' + text); }
    void Back() { Do("back"); }

    QString Scene();
    bool Sees(const QString& name);
    /// Whether some visible text holds this one.
    bool SeesText(const QString& text);
    bool CanTap(const QString& name);
    QString TextOf(const QString& name);

    Json Get(const QString& key) { return Do("get " + key)["value"]; }
    /// The JSON record stored as text under the key.
    Json GetRecord(const QString& key);
    void Set(const QString& key, const Json& value) { Do("set " + key + ' ' + DumpJson(value)); }
    void World(const QString& name, const Json& value) { Do("world " + name + ' ' + DumpJson(value)); }
    /// All that the game has recorded, over every restart.
    EventLog& Events();

    /// Ends the game in the ordinary way, or at once without warning.
    void Quit();
    void Kill();
    /// Switches the device on again, at `now` if given. The world's switches are as new, and `Launch` is to come.
    void Restart(const QString& now = {});

    QString DataFolder() const { return folder_.path(); }
    QString ServerFolder() const { return options_.ServerFolder; }
    /// The device's clock at the last start.
    QString StartedAt() const { return options_.Now; }

private:
    void Start();
    std::optional<Json> Item(const QString& name);
    void Poll(const std::function<bool()>& condition, Seconds limit, const QString& failure);
    [[noreturn]] void Fail(const QString& reason);

    QTemporaryDir folder_;
    Options options_;
    QProcess process_;
    EventLog events_;
    int starts_ = 0;
};
