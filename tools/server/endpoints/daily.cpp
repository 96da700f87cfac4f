#include "server/endpoints/endpoints.h"

#include <QCalendar>

#include <algorithm>

namespace Server::Endpoints {
namespace {

/// Which of `count` entries belongs to the Persian day that the path ends in, as "yyyymmdd.json".
std::optional<std::size_t> Pick(const Request& request, std::size_t count)
{
    const int number = std::stoi(std::filesystem::path(request.Path).stem());
    const QDate day(number / 10'000, number / 100 % 100, number % 100, QCalendar(QCalendar::System::Jalali));
    if (!day.isValid() || count == 0)
        return std::nullopt;
    return static_cast<std::size_t>(day.toJulianDay()) % count;
}

} // namespace

Reply DailyWord(Backend& backend, const Request& request)
{
    const Json words = ReadJson(backend.Pools() / "words.json");
    const auto index = Pick(request, words.size());
    return index ? Reply::Document(words.at(*index)) : Reply::Empty(404);
}

Reply DailyCrossword(Backend& backend, const Request& request)
{
    const std::filesystem::directory_iterator folder(backend.Pools() / "crosswords");
    std::vector<std::filesystem::path> files(begin(folder), end(folder));
    std::sort(files.begin(), files.end());
    const auto index = Pick(request, files.size());
    return index ? Reply::Document(ReadJson(files[*index])) : Reply::Empty(404);
}

} // namespace Server::Endpoints
