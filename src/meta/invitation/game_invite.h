#pragma once

#include "core/utility/device_info.h"
#include "platform/time/task.h"

#include <functional>

namespace Game::Share {

/// The client of the invitation server, which gives each installation a code for its player's friends to enter.
/// One request runs at a time, and a call made meanwhile is dropped.
class GameInvite final : public QObject {
public:
    enum class DataType { ReadOnly, EnterCode };
    enum class InviteResult { None, Proccess, Error, Success };

    /// Both the request and the reply.
    struct InviteServer {
        QString RequestType;
        QString Version;
        std::optional<QString> UserCode;
        std::optional<QString> EnterCode;
        bool Success = false; ///< The friend's code was accepted.
        Utility::DeviceInfoSmall Device;
        int Registered = 0;
        int Enter = 0;
        std::optional<QString> Date;
        int Error = 0; ///< Negative for an error.
        std::optional<QString> Message;

        JSON_RECORD(InviteServer, RequestType, Version, UserCode, EnterCode, Success, Device, Registered, Enter,
                    Date, Error, Message)
    };

    struct InviteError {
        int Id = 0;
        bool IsError = false;
        QString Message; ///< Without blanks.
    };

    static inline bool InProcess = false;

    std::function<void(bool busy)> WaitCallback;
    /// The answer to `CheckCode`; also a failed request of either kind, which has no reply.
    std::function<void(InviteResult, const std::optional<InviteServer>&)> InviteCallback;
    /// The answer to `EnterCode`.
    std::function<void(const InviteServer&)> InviteByCodeCallback;

    static GameInvite* Instance();

    /// Quietly asks for a code of our own, unless one is stored.
    Task<> Init();
    Task<> CheckCode();
    Task<> EnterCode(const QString& code);

    static std::optional<QString> GetCode();
    static void CodeConfirm(const QString& code);
    static InviteError OnError(const InviteServer& reply);

private:
    struct Query {
        DataType Type = DataType::ReadOnly;
        bool InBackground = false;
        std::optional<QString> UserCode{};
        std::optional<QString> FriendCode{};
    };

    GameInvite() { setObjectName("GameInviteSingleton"); }

    Task<> InvitationCheck(Query query);
    void HandleReply(const Query& query, const InviteServer& reply) const;
    static void SendEvents(const QString& name);
};

} // namespace Game::Share
