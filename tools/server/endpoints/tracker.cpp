#include "server/endpoints/endpoints.h"

#include <QUrl>

#include <regex>

namespace Server::Endpoints {

Reply Tracker(Backend& backend, const Request& request)
{
    // The target may come unescaped, with a query of its own, so it reaches up to the last "&game=".
    static const std::regex Query(R"(url=(.+)&game=(\w+)(&track=1)?)");
    std::smatch parts;
    if (!std::regex_match(request.Query, parts, Query))
        return Reply::Empty(400);

    const QByteArray sent = QByteArray::fromStdString(parts[1]);
    const QUrl target = QUrl::fromEncoded(sent.contains("://") ? sent : QByteArray::fromPercentEncoding(sent));
    if (!target.isValid() || (target.scheme() != u"https" && target.scheme() != u"http"))
        return Reply::Empty(400);

    const std::string link = target.toEncoded().toStdString();
    backend.Record("links", {{"Url", link}, {"Game", parts[2].str()}});
    return parts[3].matched ? Reply::Text("Tracked") : Reply{.Status = 302, .Location = link};
}

} // namespace Server::Endpoints
