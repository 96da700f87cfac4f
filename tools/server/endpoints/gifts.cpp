#include "server/codes.h"
#include "server/endpoints/endpoints.h"

#include <algorithm>

namespace Server::Endpoints {

Reply Gift(Backend& backend, const Request& request)
{
    constexpr const char* Store = "redeemed_gifts";

    const Json data = request.JsonField("GameData");
    const std::string code = UpperCase(TextAt(data, "Code"));
    const Json gifts = ReadJson(backend.Pools() / "gifts.json");
    if (!gifts.contains(code))
        return Reply::Text("Error::این کد هدیه معتبر نیست");

    const std::string device = TextAt(data.at("Info"), "DeviceId");
    Json redeemed = backend.Load(Store);
    Json& devices = redeemed[code];
    if (std::find(devices.begin(), devices.end(), device) != devices.end())
        return Reply::Text("Error::این کد را قبلاً استفاده کرده‌ای");

    devices.push_back(device);
    backend.Save(Store, redeemed);
    return Reply::Document(gifts[code]);
}

} // namespace Server::Endpoints
