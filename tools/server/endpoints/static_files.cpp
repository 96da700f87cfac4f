#include "server/endpoints/endpoints.h"

#include <algorithm>
#include <regex>

namespace Server::Endpoints {
namespace {

namespace fs = std::filesystem;

std::string ContentType(const fs::path& file)
{
    static const std::map<fs::path, std::string> Types{
        {".json", "application/json"},
        {".txt", "text/plain; charset=utf-8"},
        {".html", "text/html; charset=utf-8"},
        {".jpg", "image/jpeg"},
        {".png", "image/png"},
        {".mp3", "audio/mpeg"},
    };
    const auto type = Types.find(file.extension());
    return type == Types.end() ? "application/octet-stream" : type->second;
}

/// The file behind a path that has none of its own.
std::string Unalias(const std::string& path)
{
    static const std::pair<std::regex, const char*> Aliases[]{
        {std::regex(R"(/server/velmorinta/(bazaar|google|myket|iphone|iphone_fa)_message\.json)"),
         "/server/velmorinta/store_message.json"},
        {std::regex(R"(/velmorinta/daily(game|password)\.json)"), "/server$&"},
        {std::regex("/privacy|/termsconditions"), "$&.html"},
    };
    for (const auto& [alias, target] : Aliases)
        if (std::regex_match(path, alias))
            return std::regex_replace(path, alias, target);
    return path;
}

} // namespace

Reply StaticFile(Backend& backend, const Request& request)
{
    const fs::path root = backend.StaticFiles();
    const std::string urlPath = Unalias(request.Path);
    if (urlPath.find('\0') != std::string::npos)
        return Reply::Empty(404);

    // Both are resolved, so neither ".." nor a link leads outside. One that cannot be comes back empty.
    std::error_code ignored;
    const fs::path folder = fs::canonical(root, ignored);
    const fs::path file = fs::canonical(root / fs::path(urlPath).relative_path(), ignored);
    if (folder.empty() ||
        std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first != folder.end())
        return Reply::Empty(404);

    auto bytes = ReadFile(file);
    if (!bytes)
        return Reply::Empty(404);
    return {.Body = std::move(*bytes), .ContentType = ContentType(file)};
}

} // namespace Server::Endpoints
