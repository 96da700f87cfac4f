#pragma once

#include "daily/word_guess/server/game_data.h"
#include "platform/time/task.h"

/// The client of the friends server.
namespace Game::Friends::PlayFriends {

struct DeviceIds {
    QString Full;
    QString Short;
};

/// The server's record. Nothing when the code is malformed, or the answer lacks what this kind of request is for.
Task<std::optional<GameData>> Send(InviteType type, GameData request);

DeviceIds GetId();
SystemData GetSystemInfo();

} // namespace Game::Friends::PlayFriends
