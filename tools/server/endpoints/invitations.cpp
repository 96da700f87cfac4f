#include "server/codes.h"
#include "server/endpoints/endpoints.h"

// A member is {Date, Registered: friends who entered this code, Enter: 1 once a friend's code was entered}.
namespace Server::Endpoints {
namespace {

constexpr const char* Members = "invitations";

struct Outcome {
    int Error = 0;
    const char* Message = "";
};

Outcome Enter(Json& members, const std::string& own, const std::string& entered)
{
    if (!members.contains(entered))
        return {-2, "Unknown Code"};
    if (entered == own)
        return {-3, "Own Code"};
    if (members[own]["Enter"] != 0)
        return {-4, "Already Entered"};
    members[own]["Enter"] = 1;
    members[entered]["Registered"] = members[entered].value("Registered", 0) + 1;
    return {};
}

} // namespace

Reply Invitation(Backend& backend, const Request& request)
{
    Json data = request.JsonField("GameData");
    Json members = backend.Load(Members);
    const bool entering = TextAt(data, "RequestType") == "EnterCode";

    std::string own = TextAt(data, "UserCode");
    if (own.empty() && !entering) {
        own = NewCode(backend.Random(), members);
        members[own] = {{"Registered", 0}, {"Enter", 0}, {"Date", TimeText(backend.Now())}};
    }

    Outcome outcome{-1, "Unknown User"};
    if (members.contains(own)) {
        outcome = entering ? Enter(members, own, UpperCase(TextAt(data, "EnterCode"))) : Outcome{};
        data.update(members[own]);
        backend.Save(Members, members);
    }
    data.update({{"UserCode", own},
                 {"Success", entering && outcome.Error == 0},
                 {"Error", outcome.Error},
                 {"Message", outcome.Message}});
    return Reply::Document(data);
}

} // namespace Server::Endpoints
