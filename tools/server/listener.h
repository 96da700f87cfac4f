#pragma once

#include "server/certificate.h"
#include "server/exchange.h"

#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace Server {

inline constexpr const char* Loopback = "127.0.0.1";

/// One loopback port, served from its construction to its destruction.
class Listener {
public:
    /// Called on several threads at once.
    using Handler = std::function<Reply(const Request&)>;

    /// Speaks TLS when given a certificate. Takes any free port when `port` is 0 or in use.
    Listener(int port, const std::optional<Certificate>& certificate, const Handler& handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    /// The host and port, as in a URL.
    std::string Address() const;

private:
    void Bind(int port);

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::jthread thread_;
};

} // namespace Server
