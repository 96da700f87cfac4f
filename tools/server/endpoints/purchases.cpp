#include "server/endpoints/endpoints.h"

namespace Server::Endpoints {

Reply PurchaseReport(Backend& backend, const Request& request)
{
    backend.Record("purchases",
                   {{"Summary", request.JsonField("Summary")}, {"Payment", request.JsonField("Payment")}});
    return Reply::Text("Recorded");
}

Reply Receipt(Backend& backend, const Request& request)
{
    backend.Record("receipts", {{"Receipt", request.JsonField("receipt")}});
    return Reply::Text("Recorded");
}

} // namespace Server::Endpoints
