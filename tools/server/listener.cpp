#include "server/listener.h"

#include <httplib.h>
#include <poll.h>

#include <future>

namespace Server {
namespace {

constexpr std::size_t LargestRequest = 8UL << 20U;

/// A thread for each connection: none to start with the server, and a request told to hang holds up no other.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override
    {
        std::erase_if(connections_, [](const std::future<void>& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        connections_.push_back(std::async(std::launch::async, std::move(serve)));
    }

    void shutdown() override { connections_.clear(); }

private:
    std::vector<std::future<void>> connections_;
};

std::unique_ptr<httplib::Server> MakeServer(const std::optional<Certificate>& certificate)
{
    if (!certificate)
        return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(certificate->File.c_str(), certificate->Key.c_str());
    if (!server->is_valid())
        throw std::runtime_error("cannot use " + certificate->File.string() + "; delete it to have a new one made");
    return server;
}

/// The library does not tell a handler its socket, so it is found by the port at its far end.
bool IsConnected(int clientPort)
{
    constexpr int DescriptorLimit = 1024;
    for (int descriptor = 0; descriptor < DescriptorLimit; ++descriptor) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0 && peer.sin_family == AF_INET &&
            ntohs(peer.sin_port) == clientPort) {
            pollfd hangUp{.fd = descriptor, .events = POLLRDHUP};
            return poll(&hangUp, 1, 0) <= 0;
        }
    }
    return false;
}

Request Translate(const httplib::Request& http, bool secure)
{
    const std::size_t mark = http.target.find('?');
    Request request{.Method = http.method,
                    .Secure = secure,
                    .Path = http.path,
                    .Query = mark == std::string::npos ? "" : http.target.substr(mark + 1),
                    .Fields = {http.params.begin(), http.params.end()},
                    .ClientWaits = [port = http.remote_port] { return IsConnected(port); }};
    for (const auto& [name, part] : http.files)
        request.Fields[name] = part.content;
    return request;
}

} // namespace

Listener::Listener(int port, const std::optional<Certificate>& certificate, const Handler& handler)
    : server_(MakeServer(certificate))
{
    const auto serve = [handler, secure = certificate.has_value()](const httplib::Request& request,
                                                                   httplib::Response& response) {
        const Reply reply = handler(Translate(request, secure));
        response.status = reply.Status;
        response.set_content(reply.Body, reply.ContentType);
        if (!reply.Location.empty())
            response.set_header("Location", reply.Location);
        if (!reply.ContentEncoding.empty())
            response.set_header("Content-Encoding", reply.ContentEncoding);
    };
    server_->Get(".*", serve).Post(".*", serve);
    server_->new_task_queue = [] { return new ThreadPerConnection; };
    server_->set_payload_max_length(LargestRequest).set_tcp_nodelay(true);
    // Stopping waits for every open connection, so none is kept.
    server_->set_keep_alive_max_count(1);

    Bind(port);
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    // A stop that comes before the loop has begun would be lost.
    while (!server_->is_running())
        std::this_thread::yield();
}

Listener::~Listener()
{
    server_->stop();
}

std::string Listener::Address() const
{
    return std::string(Loopback) + ':' + std::to_string(port_);
}

void Listener::Bind(int port)
{
    // The library's own options would let two servers share a port.
    const auto listening = std::make_shared<socket_t>();
    server_->set_socket_options([listening](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listening = socket;
    });
    port_ = port != 0 && server_->bind_to_port(Loopback, port) ? port : server_->bind_to_any_port(Loopback);
    if (port_ < 0)
        throw std::runtime_error("cannot listen on the loopback address");
    // The library queues five connections; the game opens more than that as it starts.
    listen(*listening, SOMAXCONN);
}

} // namespace Server
