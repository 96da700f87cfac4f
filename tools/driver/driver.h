#pragma once

#include "app/game_session.h"
#include "driver/hand.h"
#include "platform/data/json.h"

/// Plays the real game by one-line commands; docs/driver.md lists them.
class Driver {
public:
    explicit Driver(const Sandbox::Options& options)
        : sandbox_(options), hand_(sandbox_), storeFile_(options.DataFolder + "/prefs.sqlite")
    {}

    /// The answer holds "ok" and, when that is false, "error".
    Json Run(const QString& line);

private:
    /// What follows a command's name.
    class Arguments {
    public:
        explicit Arguments(QString text) : rest_(std::move(text)) {}

        bool IsEmpty() const { return rest_.isEmpty(); }
        bool NextIsNumber() const;
        // Each throws when its argument is missing or malformed.
        QString Word();
        double Number();
        QPointF Point();
        Seconds Milliseconds(Seconds fallback);
        QString Rest() { return std::exchange(rest_, {}); }

    private:
        QString rest_;
    };

    Json Dispatch(const QString& command, Arguments& arguments);

    Json Launch(Arguments&);
    Json Wait(Arguments& arguments);
    Json Until(Arguments& arguments);
    Json Gone(Arguments& arguments);
    Json See(Arguments&);
    Json Tap(Arguments& arguments);
    Json Drag(Arguments& arguments);
    Json Input(Arguments& arguments);
    Json Back(Arguments&);
    Json Press(Arguments& arguments);
    Json Keys(Arguments& arguments);
    Json Solve(Arguments&);
    Json Settle(Arguments& arguments);
    Json Advance(Arguments&);
    Json Pause(Arguments&);
    Json Resume(Arguments&);
    Json Get(Arguments& arguments);
    Json Set(Arguments& arguments);
    Json World(Arguments& arguments);
    Json Log(Arguments&);
    Json Shot(Arguments& arguments);

    void WaitForSight(Arguments& arguments, bool visible);

    Sandbox sandbox_;
    Hand hand_;
    QString storeFile_;
    std::optional<GameSession> game_;
};
