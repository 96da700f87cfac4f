/*
 * Talks to the profile server over HTTP forms. `SetCloud` leaves the newest text in `cloudData_`,
 * and `UploadLoop` looks at it once a second and sends it when the checkpoint has passed.
 * `SendRequestToServer` lets one request through at a time, with `myCloudResult_` as the lock, and
 * `CallbackFromServer` either takes over the server's upload limits or replaces the local profile.
 * Error replies are counted and can end sending for the run. The linked address is kept encrypted
 * in the preferences, and `GetEmail` has to run for `isActive_` to follow a change there.
 */
#include "core/cloud/game_cloud.h"

#include "core/events/game_events.h"
#include "core/security/security.h"
#include "core/serialization/network_serialization.h"
#include "core/store/game_profile.h"
#include "core/time/game_time.h"
#include "core/url/game_url.h"
#include "core/utility/device_info.h"
#include "core/utility/validation.h"
#include "platform/data/settings.h"
#include "platform/device/app_events.h"
#include "platform/device/device.h"

using namespace Platform;

namespace Game::Cloud {
namespace {

namespace NetworkSerialization = Network::Socket::NetworkSerialization;

constexpr auto EmailKey = "GameCloudEmail";
/// Set from linking until the server has said whether it holds a profile. An "Update" before that could replace
/// the player's save with a fresh one, so the mark outlasts a restart.
constexpr auto UnreadKey = "GameCloudUnread";

// The comparison in `MaySend` is inclusive: two error replies are let pass, the third stops
// sending for this run.
constexpr int ErrorRepliesAllowed = 2;
constexpr int UnknownAddressError = -40;
constexpr std::array StopErrors{-80, -81};

/// Nothing when the transport or the server failed.
Task<std::optional<QString>> Post(QString path, QString field, Json record)
{
    URL::GameURL request;
    request.AddForm("Secret", Settings::Text("ServerSecret"));
    request.AddForm(field, co_await NetworkSerialization::ToJsonAsync(record));
    const QString reply = co_await request.POST(Settings::HttpsUrl("Profile", "/gamedata/" + path));
    co_return request.Succeeded() ? std::optional(reply) : std::nullopt;
}

QString WithoutSpaces(QString text)
{
    return text.remove(' ');
}

} // namespace

GameCloud::GameCloud()
{
    connect(AppEvents::Instance(), &AppEvents::SceneLoaded, this, &GameCloud::CountSceneLoad);
}

GameCloud* GameCloud::Instance()
{
    static GameCloud instance;
    return &instance;
}

void GameCloud::InitCloud(const QString& cloudName)
{
    databaseName_ = cloudName;
    // The first regular checkpoint comes 300 seconds after the start, unless enough texts or scene
    // loads bring it forward.
    timeCheckpoint_ = Utility::TimeNow() + 300s;
    GetEmail();
    UploadLoop();
}

QString GameCloud::GetEmail()
{
    std::optional<QString> email = Prefs::GetString(EmailKey);
    if (!email->isEmpty())
        email = Utility::Security::DecryptData(Settings::Text("EmailKey"), *email);
    if (!email)
        return {};
    // The one place that sets `isActive_`. After `EmailConfirm` or `EmailDelete` the flag keeps
    // its old value until this runs again.
    isActive_ = Utility::IsEmail(*email);
    return isActive_ ? *email : QString();
}

QString GameCloud::GetBundle()
{
    const QString name = Utility::GameName();
    // A game name of "puzzle" gives "Puzzle Game".
    return name.left(1).toUpper() + name.mid(1) + " Game";
}

void GameCloud::EmailConfirm(const QString& email)
{
    if (!Utility::IsEmail(email))
        return;
    if (const auto encrypted = Utility::Security::EncryptData(Settings::Text("EmailKey"), email))
        Prefs::Set(EmailKey, *encrypted);
}

void GameCloud::EmailDelete()
{
    Prefs::DeleteKey(EmailKey);
}

void GameCloud::EmailUpdate()
{
    // `emailCache_` lives in memory only, so after a restart a new code has to be mailed before an
    // address can be linked.
    if (!GetEmail().isEmpty() || emailCache_.isEmpty())
        return;
    EmailConfirm(emailCache_);
    // Makes `UploadLoop` send "AutoRead" in place of "Update" until a request has succeeded.
    Prefs::Set(UnreadKey, 1);
}

Task<GameCloud::EmailResult> GameCloud::SendEmail(QString name, QString email)
{
    // Lowered first, because this form is cached, sent and looked for in the server's answer.
    email = email.toLower();
    if (!Utility::IsEmail(email) || !Utility::IsUsername(WithoutSpaces(GetBundle())) ||
        !Utility::IsNickName(WithoutSpaces(name)))
        co_return EmailResult::ContentError;

    const Json mail{{"Name", name}, {"Bundle", GetBundle()}, {"Email", email}, {"Subject", ""}, {"Body", ""}};
    const std::optional<QString> reply = co_await Post("email/sendmail.php", "EmailData", mail);
    if (!reply || !reply->contains("MailSent To " + email))
        co_return EmailResult::ServerError;
    emailCache_ = email;
    co_return EmailResult::Success;
}

Task<bool> GameCloud::CompareCode(QString code)
{
    if (emailCache_.isEmpty())
        co_return false;
    const Json check{{"Email", emailCache_}, {"ClientId", Store::GameProfile::ClientID()}, {"Code", code}};
    // A failed transport gives null, which equals no text and so counts as a wrong code.
    co_return co_await Post("email/checkcode.php", "CodeData", check) == QString("CodeAccepted");
}

void GameCloud::SetCloud(const QString& data)
{
    if (!isActive_)
        return;
    cloudData_ = data;
    // Counts texts, not uploads: a text that replaces a waiting one still brings the forced
    // checkpoint closer.
    ++currentRequestNumber_;
}

void GameCloud::CustomCheckpoint(int delay)
{
    // Both counts restart, so the loop does not push the same checkpoint back on its next pass.
    currentSessionsNumber_ = 0;
    currentRequestNumber_ = 0;
    timeCheckpoint_ = Utility::TimeNow().AddSeconds(delay);
}

void GameCloud::SetNextCheckpoint()
{
    currentRequestNumber_ = 0;
    // At least 10 seconds, even if the server sends 0 or a negative time. The scene count goes on.
    timeCheckpoint_ = Utility::TimeNow().AddSeconds(std::max(serverUpdate_.RequestTime, 10));
}

void GameCloud::CountSceneLoad(int buildIndex)
{
    // No scene counts until the server has named some. The count starts at 2, so with `Sessions`
    // at 4 the second counted load forces the first checkpoint; after that it takes four.
    if (isActive_ && std::ranges::count(sessionsSupport_, buildIndex) > 0 &&
        ++currentSessionsNumber_ >= serverUpdate_.Sessions)
        CustomCheckpoint();
}

bool GameCloud::MaySend() const
{
    return isActive_ && isBlock_ <= ErrorRepliesAllowed && !serverUpdate_.NoUpdate;
}

Task<> GameCloud::UploadLoop()
{
    for (;;) {
        co_await GameDelay(1s);
        if (cloudData_.isEmpty() || myCloudResult_ != CloudResult::None || !MaySend())
            continue;
        // With `Request` at 20, the 20th text moves the checkpoint to 2 seconds from now, and a
        // later pass sends whatever text is newest by then.
        if (serverUpdate_.Request > 0 && currentRequestNumber_ >= serverUpdate_.Request)
            CustomCheckpoint();
        if (Utility::TimeNow() > timeCheckpoint_) {
            // Set before sending, so that a failed request is tried again at the next checkpoint
            // and not every second.
            SetNextCheckpoint();
            const bool isRepeat = Prefs::HasKey(UnreadKey);
            // The text is taken out, so that `cloudData_` is empty afterwards unless a newer one
            // arrives during the request.
            SendRequestToServer(isRepeat ? DataType::AutoRead : DataType::Update, std::exchange(cloudData_, {}),
                                isRepeat);
        }
    }
}

Task<std::optional<GameCloud::DataType>> GameCloud::SendRequestToServer(DataType type, QString data, bool isRepeat)
{
    co_await WaitUntil([this] { return myCloudResult_ == CloudResult::None; });
    myCloudResult_ = CloudResult::Proccess;
    // Frees the lock on every way out. Without it, one early return would keep all later requests
    // waiting.
    const auto finish = qScopeGuard([this] { myCloudResult_ = CloudResult::None; });

    std::optional<DataType> outcome;
    const std::optional<CloudServerCallback> reply = co_await Exchange(type, data);
    // The failed request got through after all. Restoring it would undo what has been played since.
    const bool isOwnOldSave = isRepeat && reply && reply->Restory && reply->ServerId == reply->ClientId;
    if (reply && !isOwnOldSave)
        outcome = co_await CallbackFromServer(*reply);

    // Either outcome means that the server has answered about its profile. For the player's own
    // old save, `outcome` stays empty: the mark goes, the text is put back below, and the next
    // checkpoint sends it as an "Update".
    if (outcome || isOwnOldSave)
        Prefs::DeleteKey(UnreadKey);
    // A failed text waits again, but never in place of a newer one. This also gives a failed first
    // request to `UploadLoop` for repeating.
    if (!outcome && cloudData_.isEmpty())
        cloudData_ = data;
    co_return outcome;
}

/// Nothing unless the server accepted the request and answered this very device and address.
Task<std::optional<CloudServerCallback>> GameCloud::Exchange(DataType type, QString data)
{
    // Comes before `MaySend`, which relies on the `isActive_` that this call refreshes.
    const QString email = GetEmail();
    if (!MaySend())
        co_return std::nullopt;

    const Json request{{"RequestType", type == DataType::AutoRead ? "AutoRead" : "Update"},
                       {"Version", Device().AppVersion},
                       {"Email", email},
                       {"ClientId", Store::GameProfile::ClientID()},
                       {"Device", Utility::GetDeviceInfoSmall()},
                       {"Data", data}};
    const std::optional<QString> text = co_await Post(databaseName_ + "/profiledata.php", "GameData", request);
    const auto reply =
        co_await NetworkSerialization::ToObjectNormalAsync<CloudServerCallback>(text.value_or(QString()));
    // The address is read again here, as it may have changed during the wait. A reply for another
    // device or address is dropped without counting as an error.
    if (reply && reply->Error < 0)
        ErrorManager(*reply);
    else if (reply && reply->ClientId == Store::GameProfile::ClientID() && reply->Email == GetEmail())
        co_return reply;
    co_return std::nullopt;
}

Task<std::optional<GameCloud::DataType>> GameCloud::CallbackFromServer(CloudServerCallback reply)
{
    // Still not `None`, so other requests keep waiting while the reply is applied.
    myCloudResult_ = CloudResult::Success;
    if (!reply.Restory) {
        // A reply without limits, or without a scene list, leaves the earlier ones in force.
        serverUpdate_ = reply.ServerUpdate.value_or(serverUpdate_);
        sessionsSupport_ = serverUpdate_.Scene.value_or(sessionsSupport_);
        co_return DataType::Register;
    }
    // If the profile cannot be loaded, the request counts as failed, and the unread mark stays for
    // another "AutoRead".
    if (!co_await Store::GameProfile::ReloadProfile(reply.ServerId, reply.Data))
        co_return std::nullopt;
    // What waited was the profile that has just been replaced.
    cloudData_.clear();
    // CloudManager compares this count, to drop a text written before the restore.
    ++restores_;
    co_return DataType::Restory;
}

void GameCloud::ErrorManager(const CloudServerCallback& reply)
{
    ++isBlock_;
    // Read before `EmailDelete`, since the address is needed again below.
    const QString email = GetEmail();
    QString message = WithoutSpaces(reply.Message);
    if (reply.Error == UnknownAddressError && !message.contains(email, Qt::CaseInsensitive))
        EmailDelete();
    // `NoUpdate` stops sending for the rest of the run: new limits come only with a reply, and no
    // more requests go out.
    if (std::ranges::count(StopErrors, reply.Error) > 0)
        serverUpdate_ = {.Request = 9999, .RequestTime = 86400, .Sessions = 9999, .NoUpdate = true};

    using Events::GameEvents::EventType;
    // The address is cut out of the message, whatever its case, so that it does not end up in the
    // event's name.
    Events::GameEvents::SendEvents(EventType::Error, "Cloud_" + message.remove(email, Qt::CaseInsensitive));
}

} // namespace Game::Cloud
