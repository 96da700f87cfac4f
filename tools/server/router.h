#pragma once

#include "server/backend.h"
#include "server/exchange.h"

namespace Server {

/// Hands the request to its endpoint, if it came the way that endpoint demands. Never throws.
Reply Route(Backend& backend, const Request& request);

} // namespace Server
