/*
 * Asks the invitation server for the player's own code, or hands it a friend's, and reports
 * through callbacks. Init, CheckCode and EnterCode each build a Query; InvitationCheck posts it
 * and passes a readable reply to HandleReply. A code that answers a ReadOnly request is stored
 * encrypted, where GetCode finds it for later requests.
 */
#include "meta/invitation/game_invite.h"

#include "core/events/game_events.h"
#include "core/security/security.h"
#include "core/store/store_gateway.h"
#include "core/url/game_url.h"
#include "platform/data/settings.h"
#include "platform/device/device.h"
#include "platform/device/log.h"

using namespace Platform;

namespace Game::Share {
namespace {

constexpr auto CodeKey = "GameInviteCode";

bool IsCode(const std::optional<QString>& text)
{
    constexpr int ShortestCode = 4;
    return text && text->size() >= ShortestCode;
}

// An unset std::function throws when called, so the callbacks go through here and may be left
// empty.
template <typename Callback, typename... Arguments>
void Tell(const Callback& callback, const Arguments&... arguments)
{
    if (callback)
        callback(arguments...);
}

} // namespace

GameInvite* GameInvite::Instance()
{
    static GameInvite instance;
    return &instance;
}

Task<> GameInvite::Init()
{
    return GetCode() ? Task<>() : InvitationCheck({.InBackground = true});
}

Task<> GameInvite::CheckCode()
{
    return InvitationCheck({.UserCode = GetCode()});
}

// Without a stored code of our own, or with a friend's code under 4 characters, the task is empty:
// no request goes out and no callback is told.
Task<> GameInvite::EnterCode(const QString& code)
{
    const Query query{.Type = DataType::EnterCode, .UserCode = GetCode(), .FriendCode = code};
    return IsCode(query.UserCode) && IsCode(query.FriendCode) ? InvitationCheck(query) : Task<>();
}

std::optional<QString> GameInvite::GetCode()
{
    const QString stored = Store::GameStore::ReadValue(CodeKey);
    if (stored.isEmpty())
        return std::nullopt;
    // Text that does not decrypt to at least 4 characters counts as no code, so Init asks the
    // server again.
    const std::optional<QString> code = Utility::Security::DecryptData(Settings::Text("InviteKey"), stored);
    return IsCode(code) ? code : std::nullopt;
}

void GameInvite::CodeConfirm(const QString& code)
{
    if (!IsCode(code))
        return;
    if (const auto encrypted = Utility::Security::EncryptData(Settings::Text("InviteKey"), code))
        Store::GameStore::WriteValue(CodeKey, *encrypted);
}

// The blanks go because HandleReply puts the message in an event name: "Not Found" becomes
// Error_NotFound.
GameInvite::InviteError GameInvite::OnError(const InviteServer& reply)
{
    return {
        .Id = reply.Error, .IsError = reply.Error < 0, .Message = reply.Message.value_or(QString()).remove(' ')};
}

Task<> GameInvite::InvitationCheck(Query query)
{
    if (std::exchange(InProcess, true))
        co_return;
    // Made after the test above, so a dropped call cannot release the flag of the running one. It
    // holds until the coroutine ends, so a request started directly inside a callback is dropped
    // too.
    const auto release = qScopeGuard([] { InProcess = false; });
    if (!query.InBackground)
        Tell(WaitCallback, true);

    InviteServer data;
    data.RequestType = query.Type == DataType::ReadOnly ? "ReadOnly" : "EnterCode";
    data.Version = Device().AppVersion;
    data.UserCode = query.UserCode;
    data.EnterCode = query.FriendCode;
    data.Device = Utility::GetDeviceInfoSmall();

    URL::GameURL request(30);
    request.AddForm("Secret", Settings::Text("ServerSecret"));
    request.AddForm("GameData", ToJson(data));
    const QString body = co_await request.POST(
        Settings::HttpsUrl("Invitation", "/invitation/" + Utility::GameName() + "/invitedata.php"));
    // Told before the exits below, so the wait ends whatever came back.
    Tell(WaitCallback, false);
    if (body.isEmpty())
        co_return;

    if (!request.Succeeded()) {
        if (!query.InBackground)
            Tell(InviteCallback, InviteResult::Error, std::nullopt);
    } else if (const auto reply = FromJson<InviteServer>(body)) {
        HandleReply(query, *reply);
    } else {
        Log::Error("The invitation server's reply could not be read");
    }
}

void GameInvite::HandleReply(const Query& query, const InviteServer& reply) const
{
    const InviteError error = OnError(reply);
    if (error.IsError) {
        SendEvents("Error_" + error.Message);
        if (query.InBackground)
            return;
    }

    // This callback gets replies with an error too, and has to look at their fields itself. A
    // UserCode in such a reply is not stored.
    if (query.Type == DataType::EnterCode) {
        Tell(InviteByCodeCallback, reply);
        if (reply.Success)
            SendEvents("Invite_Success");
        return;
    }
    if (reply.UserCode)
        CodeConfirm(*reply.UserCode);
    if (!query.InBackground)
        Tell(InviteCallback, error.IsError ? InviteResult::Error : InviteResult::Success, reply);
}

void GameInvite::SendEvents(const QString& name)
{
    Events::GameEvents::SendEvents("Invitation", name);
}

} // namespace Game::Share
