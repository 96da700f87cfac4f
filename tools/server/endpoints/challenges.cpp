#include "server/codes.h"
#include "server/endpoints/endpoints.h"

#include <QString>

namespace Server::Endpoints {
namespace {

constexpr const char* ChallengeStore = "challenges";

/// Every challenge by its code: the seeded ones, then the players', with what has happened to each.
Json LoadChallenges(const Backend& backend)
{
    Json challenges = Json::object();
    for (int number = 1; const Json& seeded : ReadJson(backend.Pools() / "challenges.json"))
        challenges["START" + std::to_string(number++)] = seeded;
    challenges.update(backend.Load(ChallengeStore));
    return challenges;
}

// Each of these answers with the code of the challenge to send back, or with none to refuse.

std::string Register(Json& challenges, const Json& data, QRandomGenerator& random)
{
    const qsizetype letters = QString::fromStdString(TextAt(data, "Reply")).size();
    if (letters < 4 || letters > 7)
        return {};
    std::string code = NewCode(random, challenges);
    for (const char* key : {"Name", "Question", "Reply", "DeviceId"})
        challenges[code][key] = TextAt(data, key);
    return code;
}

std::string Find(Json& challenges, const Json& data)
{
    const std::string code = UpperCase(TextAt(data, "Code"));
    return challenges.contains(code) ? code : "";
}

/// The least played of other people's unreported challenges, so that asking again gives another.
std::string Deal(Json& challenges, const Json& data)
{
    std::string best;
    for (const auto& [code, challenge] : challenges.items()) {
        const bool own =
            challenge.contains("DeviceId") && TextAt(challenge, "DeviceId") == TextAt(data, "DeviceId");
        if (own || challenge.value("Report", 0) > 0)
            continue;
        if (best.empty() || challenge.value("Dealt", 0) < challenges[best].value("Dealt", 0))
            best = code;
    }
    if (!best.empty())
        challenges[best]["Dealt"] = challenges[best].value("Dealt", 0) + 1;
    return best;
}

std::string Report(Json& challenges, const Json& data)
{
    std::string code = Find(challenges, data);
    if (!code.empty())
        challenges[code]["Report"] = challenges[code].value("Report", 0) + 1;
    return code;
}

} // namespace

Reply Challenges(Backend& backend, const Request& request)
{
    const std::string type = request.Field("Type");
    const Json data = request.JsonField("Data");
    Json challenges = LoadChallenges(backend);

    std::string code;
    if (type == "Register")
        code = Register(challenges, data, backend.Random());
    else if (type == "User")
        code = Find(challenges, data);
    else if (type == "UserRandom")
        code = Deal(challenges, data);
    else if (type == "UserReport")
        code = Report(challenges, data);
    if (code.empty())
        return Reply::Text(""); // The game takes any JSON object for success.

    const Json& challenge = challenges[code];
    Json stored = backend.Load(ChallengeStore);
    stored[code] = challenge;
    backend.Save(ChallengeStore, stored);
    return Reply::Document({
        {"Active", true},
        {"Code", code},
        {"Name", TextAt(challenge, "Name")},
        {"Question", TextAt(challenge, "Question")},
        {"Reply", TextAt(challenge, "Reply")},
        {"Report", challenge.value("Report", 0)},
    });
}

} // namespace Server::Endpoints
