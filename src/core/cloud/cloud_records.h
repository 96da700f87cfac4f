#pragma once

#include "platform/data/json.h"

namespace Game::Cloud {

/// When to upload, as the server wishes it.
struct CloudServerCallbackServer {
    int Request = 0;     ///< Profile texts after which a checkpoint is forced; never when not positive.
    int RequestTime = 0; ///< Seconds from an upload to the next checkpoint.
    int Sessions = 0;    ///< Counted scene loads after which a checkpoint is forced.
    std::optional<std::vector<int>> Scene; ///< The build indexes of the counted scenes.
    bool NoUpdate = false;

    JSON_RECORD(CloudServerCallbackServer, Request, RequestTime, Sessions, Scene, NoUpdate)
};

/// The profile server's reply.
struct CloudServerCallback {
    QString Email;
    QString ServerId; ///< The client id under which `Data` is encrypted.
    QString ClientId;
    bool Restory = false;
    QString Data;
    std::optional<CloudServerCallbackServer> ServerUpdate;
    int Error = 0; ///< Negative for an error.
    QString Message;

    JSON_RECORD(CloudServerCallback, Email, ServerId, ClientId, Restory, Data, ServerUpdate, Error, Message)
};

} // namespace Game::Cloud
