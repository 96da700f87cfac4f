#include "server/local_server.h"

#include "server/faults.h"
#include "server/listener.h"
#include "server/router.h"

#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>

using namespace Server;

namespace {

std::string Gzip(const std::string& text)
{
    constexpr int GzipWindow = 15 + 16;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("cannot start gzip");
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("cannot pack with gzip");
    return packed;
}

} // namespace

struct LocalServer::State {
    explicit State(const Options& options) : Game(options) {}
    ~State();

    /// Opens a mirror's two ports and returns its entry for the settings' hosts.
    Json OpenMirror(const std::string& mirror, int firstPort, const Certificate& certificate);
    Reply Answer(const Request& request, const std::string& mirror);
    /// The answer as this fault makes it, under the lock.
    Reply Misbehave(const Fault& fault, const Request& request);

    /// Requests are answered one at a time.
    std::mutex Mutex;
    std::condition_variable Changed;
    Backend Game;
    Faults Switches;
    std::vector<const Request*> Hanging;
    bool Stopping = false;
    /// Last, so that they stop before what they use is gone.
    std::list<Listener> Listeners;
};

LocalServer::State::~State()
{
    const std::scoped_lock lock(Mutex);
    Stopping = true;
    Changed.notify_all();
}

Json LocalServer::State::OpenMirror(const std::string& mirror, int firstPort, const Certificate& certificate)
{
    const auto open = [&](const std::optional<Certificate>& tls) {
        const int port = firstPort == 0 ? 0 : firstPort + static_cast<int>(Listeners.size());
        const auto answer = [this, mirror](const Request& request) { return Answer(request, mirror); };
        return Listeners.emplace_back(port, tls, answer).Address();
    };
    return {{"Http", "http://" + open(std::nullopt)}, {"Https", "https://" + open(certificate)}};
}

Reply LocalServer::State::Answer(const Request& request, const std::string& mirror)
{
    using namespace std::chrono_literals;
    std::unique_lock lock(Mutex);

    Hanging.push_back(&request);
    while (Switches.For(request, mirror).Mode == Fault::Kind::Hang && !Stopping && request.ClientWaits())
        Changed.wait_for(lock, 50ms);
    std::erase(Hanging, &request);

    const Fault fault = Switches.For(request, mirror);
    Reply reply = Misbehave(fault, request);
    if (fault.Pad > 0) {
        reply.Body.append(fault.Pad, ' ');
        // Sent as it is: compressing it would take longer than the test.
        reply.ContentType = "application/octet-stream";
    }
    if (fault.Gzip) {
        reply.Body = Gzip(reply.Body);
        reply.ContentEncoding = "gzip";
        // Which keeps the library from packing it once more.
        reply.ContentType = "application/octet-stream";
    }
    return reply;
}

Reply LocalServer::State::Misbehave(const Fault& fault, const Request& request)
{
    switch (fault.Mode) {
    case Fault::Kind::Hang: return Reply::Empty(504);
    case Fault::Kind::Replace: return fault.Answer;
    case Fault::Kind::Merge: {
        Json document = Json::parse(Route(Game, request).Body, nullptr, false);
        document.merge_patch(fault.Patch);
        return Reply::Document(document);
    }
    case Fault::Kind::Cut: {
        Reply reply = Route(Game, request);
        reply.Body.resize(reply.Body.size() / 2);
        return reply;
    }
    case Fault::Kind::Mistype:
        return Reply::Document(Mistype(Json::parse(Route(Game, request).Body, nullptr, false)));
    case Fault::Kind::None: break;
    }
    return Route(Game, request);
}

LocalServer::LocalServer(const Options& options) : state_(std::make_unique<State>(options))
{
    const Certificate certificate = EnsureCertificate(std::filesystem::absolute(options.DataFolder.toStdString()));
    const Json mirrorA = state_->OpenMirror("A", options.FirstPort, certificate);
    const Json mirrorB = state_->OpenMirror("B", options.FirstPort, certificate);

    const std::scoped_lock lock(state_->Mutex);
    Json hosts = state_->Game.Settings().value("Hosts", Json::object());
    for (Json& host : hosts)
        host = mirrorA;
    hosts.update({{"MirrorA", mirrorA}, {"MirrorB", mirrorB}});
    state_->Game.Announce({{"Hosts", hosts}, {"TrustedCertificate", certificate.File.string()}});
}

LocalServer::~LocalServer() = default;

void LocalServer::WriteClientSettings(const QString& file) const
{
    const std::scoped_lock lock(state_->Mutex);
    ReplaceFile(file.toStdString(), state_->Game.Settings().dump(2) + '\n');
}

void LocalServer::SetNow(const QDateTime& now)
{
    const std::scoped_lock lock(state_->Mutex);
    state_->Game.HoldTime(now);
}

void LocalServer::Switch(const QString& name, const Json& value)
{
    const std::scoped_lock lock(state_->Mutex);
    state_->Switches.Switch(name.toStdString(), value);
    state_->Changed.notify_all();
}

int LocalServer::HangingRequests() const
{
    const std::scoped_lock lock(state_->Mutex);
    return static_cast<int>(
        std::ranges::count_if(state_->Hanging, [](const Request* request) { return request->ClientWaits(); }));
}
