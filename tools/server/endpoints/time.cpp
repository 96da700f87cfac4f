#include "server/endpoints/endpoints.h"

namespace Server::Endpoints {

Reply Time(Backend& backend, const Request& /*request*/)
{
    const QDateTime now = backend.Now();
    return Reply::Document({{"UtcTime", TimeText(now.toUTC())}, {"LocalTime", TimeText(now)}});
}

} // namespace Server::Endpoints
