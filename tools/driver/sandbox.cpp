/*
 * Runs the platform, its window and a local server in one process, frame by frame. Input is sent
 * straight to the window, and `Step` then finishes outstanding work, runs one frame and finishes
 * what that frame began. Waiting is nothing but repeated steps, so game time passes only as frames
 * are run or the clock is set. The device's and the server's clocks have to be moved together.
 */
#include "driver/sandbox.h"

#include "driver/thread_time.h"
#include "platform/device/app_events.h"
#include "platform/device/device.h"
#include "platform/device/journal.h"
#include "platform/device/random.h"
#include "platform/net/http.h"
#include "platform/scene/scenes.h"
#include "platform/time/worker.h"
#include "platform/video/clip_player.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

using namespace Platform;

namespace {

QString ServerFolderOf(const Sandbox::Options& options)
{
    return options.ServerFolder.isEmpty() ? options.DataFolder + "/server" : options.ServerFolder;
}

LocalServer::Options ServerOptionsOf(const Sandbox::Options& options)
{
    const QString content = Runtime::ContentFolder();
    return {.DataFolder = ServerFolderOf(options),
            .ContentFolder = content,
            .SettingsFile = options.SettingsFile.isEmpty() ? content + "/settings.json" : options.SettingsFile,
            .Seed = options.Seed};
}

} // namespace

// Qt reads the platform and the renderer from the environment when the application is made, so
// later changes would come too late. The fixed hash seed keeps the iteration order of Qt's hashes
// equal between runs.
void Sandbox::PrepareProcess()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("ALSOFT_DRIVERS", "null");
    qputenv("TZ", "UTC");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(QDir::tempPath()) + "/velmorinta-runtime");
    QHashSeed::setDeterministicGlobalSeed();
    Journal::Keep();
}

Sandbox::Sandbox(const Options& options)
    : server_(ServerOptionsOf(options)), runtime_(Connect(options)), window_(&renderControl_)
{
    Random::Seed(options.Seed);
    // The server takes its time from the device's clock and not from a second look at the
    // machine's, so both start at the same moment.
    DeviceClock::Set(options.Now.isValid() ? options.Now : QDateTime::currentDateTime());
    server_.SetNow(DeviceClock::Now());

    Resize(options.Size);
    // Qt Quick gives keys to the item with active focus, which requires the window itself to be
    // focused.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&window_, &focus);
    QObject::connect(AppEvents::Instance(), &AppEvents::QuitRequested, &window_, [this] { hasQuit_ = true; });
}

// Runs while `runtime_` is being initialized, so it may use `server_`, which is declared earlier,
// but no later member.
Runtime::Options Sandbox::Connect(const Options& options) const
{
    QDir().mkpath(ServerFolderOf(options));
    const QString settings = ServerFolderOf(options) + "/client-settings.json";
    server_.WriteClientSettings(settings);
    return {.DataFolder = options.DataFolder, .SettingsFile = settings};
}

void Sandbox::SetFrameRate(int framesPerSecond)
{
    if (framesPerSecond < 4 || framesPerSecond > 240)
        throw std::invalid_argument("The frame rate is from 4 to 240");
    // Rounded up to whole microseconds: 60 frames give 16667, the starting value, and 30 give
    // 33334.
    frame_ = std::chrono::ceil<std::chrono::microseconds>(Seconds(1) / framesPerSecond);
}

void Sandbox::Send(QEvent& input)
{
    inputCost_ += TimeOf([&] { QCoreApplication::sendEvent(&window_, &input); });
}

void Sandbox::Step(std::chrono::microseconds elapsed)
{
    const Seconds before = Settle();
    // Set ahead of the frame, in whole milliseconds: 16667 microseconds move it by 16.
    server_.SetNow(DeviceClock::Now().addMSecs(elapsed / 1ms));
    const Seconds frame = TimeOf([&] { runtime_.RunFrame(elapsed); });
    const Seconds after = Settle();
    const Seconds layout = TimeOf([this] { renderControl_.polishItems(); });

    // Cleared even without a watcher, so that one set later is not charged for old input.
    const Seconds input = std::exchange(inputCost_, {});
    if (watcher_)
        watcher_(input + before + frame + after + layout);
}

void Sandbox::Wait(Seconds length)
{
    WaitUntil([] { return false; }, length);
}

bool Sandbox::WaitUntil(const std::function<bool()>& condition, Seconds limit)
{
    const Seconds end = FrameClock::RealTime() + limit;
    // The condition is tested before the limit, so it gets one look even when the limit is zero.
    // Quitting also ends the wait with false.
    while (!condition()) {
        if (hasQuit_ || FrameClock::RealTime() >= end)
            return false;
        Step();
    }
    return true;
}

QImage Sandbox::Photograph()
{
    // The software renderer does not smooth the corners of a scaled rectangle, so it draws large.
    const QSize size = window_.size();
    Resize(size * 2);
    const QImage large = window_.grabWindow();
    Resize(size);
    return large.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Sandbox::Resize(QSize size)
{
    window_.resize(size);
    window_.contentItem()->setSize(size);
}

void Sandbox::SetNow(const QDateTime& now)
{
    // The gap must be measured before the device's clock is set, or it would be zero. Going back
    // leaves the frame clock alone.
    if (const std::chrono::milliseconds gap(DeviceClock::Now().msecsTo(now)); gap > 0ms)
        FrameClock::Advance(gap);
    DeviceClock::Set(now);
    server_.SetNow(now);
}

bool Sandbox::IsBusy() const
{
    // Requests that the server leaves hanging are not waited for; if two are unanswered and both
    // hang, nothing is busy.
    return Http::Unanswered() != server_.HangingRequests() || (Scenes::Core && Scenes::Core->IsReading()) ||
           ClipPlayer::IsAnyBehind();
}

Seconds Sandbox::Settle()
{
    FinishWorkers();
    Seconds longest = TimeOf([] {
        QCoreApplication::sendPostedEvents();
        // Deferred deletions are asked for by type, since without a running event loop the plain
        // call leaves them pending.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });

    // Real time, because the stepped clock stands still in this loop.
    const QDeadlineTimer patience(60s);
    while (IsBusy()) {
        if (patience.hasExpired())
            throw std::runtime_error("A request never reached its end");
        // Gives other threads a chance to finish; sleeping uses no processor time, so it does not
        // count as cost.
        QThread::usleep(200);
        longest = std::max(longest, TimeOf([] { QCoreApplication::processEvents(); }));
    }
    return longest;
}
