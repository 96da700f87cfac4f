/*
 * Persists the snapshot list as JSON under one preference key. Write and FastWrite share one
 * pending task, so each accepted request cancels the one before it and starts Store again, after
 * two seconds or with no delay.
 */
#include "core/cloud/google_play_save.h"

#include "platform/device/log.h"
#include "platform/time/worker.h"

namespace Game::Cloud {
namespace {

constexpr auto SnapshotKey = "GoogleCloud";

} // namespace

void GooglePlaySave::Write(const GameStoreList& content)
{
    if (!IsConnected())
        return;
    writing_.Cancel();
    writing_ = Store(content, 2s);
}

void GooglePlaySave::FastWrite(const GameStoreList& content)
{
    if (!IsConnected())
        return;
    writing_.Cancel();
    writing_ = Store(content, 0s);
}

// Takes the list by value because the caller may change its own list during the delay.
Task<> GooglePlaySave::Store(GameStoreList content, Seconds delay)
{
    co_await GameDelay(delay);
    Platform::Prefs::Set(SnapshotKey, co_await RunWorker([content] { return ToJson(content); }));
    SetLog(QString("Stored %1 keys").arg(content.Variables.size()));
}

GameStoreList GooglePlaySave::GetLastStore()
{
    // Text that does not parse gives an empty list.
    return FromJson<GameStoreList>(Platform::Prefs::GetString(SnapshotKey)).value_or(GameStoreList());
}

void GooglePlaySave::SetLog(const QString& text)
{
    if (!ShowLogs())
        return;
    Platform::Log::Info(text);
    SetLogs(Logs() + text + '\n');
}

} // namespace Game::Cloud
