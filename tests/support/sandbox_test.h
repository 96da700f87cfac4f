#pragma once

#include "core/time/date_time.h"
#include "driver/hand.h"
#include "platform/scene/items.h"
#include "platform/scene/stage.h"
#include "support/events.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

/// For tests of services and components in this process: a fresh data folder, a local server and a stepped clock,
/// but no scene and no port installed. A fault in the log fails the test.
class SandboxTest : public testing::Test {
protected:
    SandboxTest();
    ~SandboxTest() override;

    void Wait(Seconds length) { Box.Wait(length); }
    /// Sets the clock back, as a start finds it after the trusted clock has been corrected: the game's clock, too,
    /// begins again from the device's.
    void StepBack(TimeSpan span);

    /// Steps the clock until the task has ended.
    template <typename T>
    T Await(const Task<T>& task, Seconds limit = 120s)
    {
        if (!Box.WaitUntil([&task] { return !task.IsRunning(); }, limit))
            throw std::runtime_error("The task did not end");
        return task.await_resume();
    }

    /// Gives the canvas these scenes, by build index; before the first `Show`.
    void UseScenes(std::vector<Platform::SceneEntry> scenes);

    /// Puts QML on the canvas and starts its components. QtQuick and every layer are imported.
    QQuickItem* Show(const QString& qml);

    template <typename T>
    T* Show(const QString& qml)
    {
        return &dynamic_cast<T&>(*Show(qml));
    }

    /// All that the journal has recorded.
    EventLog& Events();

    QTemporaryDir Folder;
    Sandbox Box;
    Hand Finger{Box};

private:
    std::optional<Platform::Stage> stage_;
    EventLog events_;
};
