#pragma once

#include "platform/runtime.h"
#include "platform/time/frame_clock.h"
#include "server/local_server.h"

#include <QQuickRenderControl>
#include <QQuickWindow>

#include <functional>

/// The platform on a stepped clock, with an offscreen window and a local server of its own. The clock holds still
/// while a request or a worker is under way, so a seed gives the same run every time.
class Sandbox {
public:
    struct Options {
        QString DataFolder;
        QString ServerFolder; ///< Empty: inside the data folder.
        QString SettingsFile;
        QDateTime Now; ///< Invalid: the machine's time.
        quint32 Seed = 1;
        QSize Size{540, 960};
    };

    /// To be called before the application object is made.
    static void PrepareProcess();

    explicit Sandbox(const Options& options);

    QQuickWindow& Window() { return window_; }
    LocalServer& Server() { return server_; }
    bool HasQuit() const { return hasQuit_; }
    const auto& Fault() const { return runtime_.Fault(); }

    /// 60 at first. A slower device gets through the same game in fewer frames.
    void SetFrameRate(int framesPerSecond);
    /// After each frame, `watcher` is told the main thread's processor time for it and for the input before it.
    void WatchFrames(std::function<void(Seconds cost)> watcher) { watcher_ = std::move(watcher); }

    void Send(QEvent& input);
    void Step() { Step(frame_); }
    void Step(std::chrono::microseconds elapsed);
    void Wait(Seconds length);
    /// False when the limit came first.
    bool WaitUntil(const std::function<bool()>& condition, Seconds limit);

    QImage Photograph();

    /// Moves the device's and the server's clocks. Going forward is time that passed while the machine slept.
    void SetNow(const QDateTime& now);

private:
    Platform::Runtime::Options Connect(const Options& options) const;
    void Resize(QSize size);
    bool IsBusy() const;
    /// Answers the longest spell of the main thread's work in it; a real window could show a frame after each.
    Seconds Settle();

    LocalServer server_;
    Platform::Runtime runtime_;
    /// Lays items out without drawing them, which only a screenshot needs.
    QQuickRenderControl renderControl_;
    QQuickWindow window_;
    std::chrono::microseconds frame_{16'667};
    std::function<void(Seconds)> watcher_;
    Seconds inputCost_{};
    bool hasQuit_ = false;
};
