#pragma once

#include "server/backend.h"
#include "server/exchange.h"

/// The game's endpoints. They run one at a time, after the router has checked the access value, and may throw
/// Json::exception at a malformed request.
namespace Server::Endpoints {

Reply Time(Backend& backend, const Request& request);
Reply StaticFile(Backend& backend, const Request& request);

Reply SendMail(Backend& backend, const Request& request);
Reply CheckCode(Backend& backend, const Request& request);
Reply Profile(Backend& backend, const Request& request);

Reply DailyWord(Backend& backend, const Request& request);
Reply DailyCrossword(Backend& backend, const Request& request);
Reply Challenges(Backend& backend, const Request& request);
Reply Invitation(Backend& backend, const Request& request);

Reply Gift(Backend& backend, const Request& request);
Reply Offers(Backend& backend, const Request& request);
Reply PurchaseReport(Backend& backend, const Request& request);
Reply Receipt(Backend& backend, const Request& request);
Reply Tracker(Backend& backend, const Request& request);

} // namespace Server::Endpoints
