#include "server/endpoints/endpoints.h"

#include <QCalendar>

#include <algorithm>

namespace Server::Endpoints {
namespace {

/// An offer begins anew whenever it has run out, so it is current on any date.
std::string BeginTime(QDate today, int finishHours)
{
    const int days = std::max(finishHours / 24, 1);
    const auto begin =
        QCalendar(QCalendar::System::Jalali).partsFromDate(today.addDays(-(today.toJulianDay() % days)));
    return QString::asprintf("%04d/%02d/%02d", begin.year, begin.month, begin.day).toStdString();
}

} // namespace

Reply Offers(Backend& backend, const Request& /*request*/)
{
    const std::string mirror = backend.Settings().at("Hosts").at("MirrorA").at("Http");
    Json offers = ReadJson(backend.Pools() / "offers.json");
    for (Json& offer : offers["Pack"]) {
        offer["Version"] = backend.Settings().at("Version");
        offer["BeginTime"] = BeginTime(backend.Now().date(), offer.value("FinishHours", 0));
        for (const char* key : {"IconURL", "BannerURL"})
            offer[key] = mirror + TextAt(offer, key);
    }
    return Reply::Document(offers);
}

} // namespace Server::Endpoints
