#include "platform/runtime.h"

#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/data/settings.h"
#include "platform/desktop/machine.h"
#include "platform/device/app_events.h"
#include "platform/device/log.h"
#include "platform/net/http.h"
#include "platform/scene/scene_component.h"
#include "platform/time/worker.h"

#include <QCoreApplication>

namespace Platform {
namespace {

void Claim(const QString& folder, QLockFile& lock)
{
    // Never stale by age: only the death of its process frees the folder.
    lock.setStaleLockTime(0);
    if (QDir().mkpath(folder) && lock.tryLock())
        return;
    const char* reason =
        lock.error() == QLockFile::LockFailedError ? "is in use by another game" : "is not writable";
    throw std::runtime_error(QString("The data folder %1 %2").arg(folder, reason).toStdString());
}

} // namespace

Runtime::Runtime(const Options& options) : folderLock_(options.DataFolder + "/lock")
{
    Log::CaptureQtWarnings();
    Settings::Load(ContentFolder() + "/settings.json", options.SettingsFile);
    if (const QString certificate = Settings::Text("TrustedCertificate"); !certificate.isEmpty())
        Http::TrustCertificate(certificate);
    Resources::Mount(ContentFolder() + "/game");

    Claim(options.DataFolder, folderLock_);
    Prefs::Open(options.DataFolder + "/prefs.sqlite");
    Device() = Desktop::DescribeMachine(options.DataFolder);
}

Runtime::~Runtime()
{
    CancelAllTasks();
    FinishWorkers();
    emit AppEvents::Instance() -> Closing();
    CancelAllTasks();
    FinishWorkers();
    Http::CloseConnections();
    Prefs::Close();
}

QString Runtime::ContentFolder()
{
    return QCoreApplication::applicationDirPath() + "/content";
}

void Runtime::RunFrame(std::chrono::microseconds elapsed)
{
    FrameClock::Advance(elapsed);
    SceneComponent::StartPending();
    SceneComponent::FrameAll();
    FrameClock::ResumeDueWaits();
    animations_.advance();
    Prefs::Commit();
}

} // namespace Platform
