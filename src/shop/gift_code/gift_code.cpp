/*
 * Redeems a gift code at the server and reads the rewards that come back. `InsertAsync` turns each
 * way the request can end into an `Outcome`, and `GetValue`, `GetInt` and `GetLong` then read
 * single entries from its `Rewards`.
 */
#include "shop/gift_code/gift_code.h"

#include "core/serialization/network_serialization.h"
#include "core/url/game_url.h"
#include "core/utility/validation.h"
#include "platform/data/settings.h"
#include "platform/device/device.h"
#include "platform/device/log.h"

using namespace Platform;
namespace Serialization = Game::Network::Socket::NetworkSerialization;

namespace Game::Payment::Gift::GiftCode {

Task<Outcome> InsertAsync(QString code)
{
    constexpr QLatin1String RefusalMark("Error::");

    // Spaces go before the check, and every outcome carries the code in this shortened form.
    code.remove(' ');
    if (!Utility::IsGift(code))
        co_return {.Code = code};

    URL::GameURL request(30);
    request.AddForm("Secret", Settings::Text("ServerSecret"));
    request.AddForm("GameData", Serialization::ToJson(GetData(code), Serialization::Formatting::Indented));
    const QString reply =
        co_await request.POST(Settings::HttpsUrl("Gifts", "/gamedata/" + Utility::GameName() + "/gifts.php"));
    Log::Info(reply);
    if (!request.Succeeded() || reply.isEmpty())
        co_return {.Code = code};
    // A refusal is the one failure that fills `Log`: "Error::Used" leaves "Used". It is tested
    // before the reply is parsed as rewards.
    if (reply.startsWith(RefusalMark))
        co_return {.Code = code, .Log = reply.mid(RefusalMark.size())};

    const std::optional<Json> rewards = co_await Serialization::ToDictionaryAsync(reply);
    if (!rewards)
        co_return {.Code = code};
    co_return {.Success = true, .Code = code, .Rewards = *rewards};
}

GiftData GetData(const QString& code)
{
    return {.Version = 'v' + Device().AppVersion, .Code = code, .Info = Utility::GetDeviceInfoSmall(), .Error = ""};
}

QString GetValue(const Json& rewards, const char* key)
{
    const auto value = rewards.find(key);
    if (value == rewards.end())
        return {};
    // An object or an array comes back as JSON text, which the caller can parse in turn.
    return value->is_structured() ? DumpJson(*value) : value->get<QString>();
}

int GetInt(const Json& rewards, const char* key)
{
    // A missing key, text that is no number and a number too large for an int all give 0.
    // "3000000000" is 0 here but is read in full by `GetLong`.
    return GetValue(rewards, key).toInt();
}

qint64 GetLong(const Json& rewards, const char* key)
{
    return GetValue(rewards, key).toLongLong();
}

} // namespace Game::Payment::Gift::GiftCode
