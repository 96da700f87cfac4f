#include "server/files.h"

#include <fstream>
#include <sstream>

namespace Server {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, std::ios::openmode mode, std::string_view bytes)
{
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary | mode);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    if (!(file << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& path)
{
    if (std::error_code error; !fs::is_regular_file(path, error))
        return std::nullopt;
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

Json ReadJson(const fs::path& path)
{
    // Far past anything that a settings file or this server's own state holds, and read whole.
    constexpr std::uintmax_t MostBytes = 64 << 20;
    if (std::error_code error; fs::file_size(path, error) > MostBytes && !error)
        throw std::runtime_error(path.string() + " is too large to be JSON of the settings or of this server");
    // The parser's own message quotes the text, which may hold a secret.
    Json json = Json::parse(ReadFile(path).value_or(""), nullptr, false);
    if (json.is_discarded())
        throw std::runtime_error(path.string() + " is missing or is not JSON");
    return json;
}

void ReplaceFile(const fs::path& path, std::string_view bytes)
{
    const fs::path draft = path.string() + ".new";
    Write(draft, std::ios::trunc, bytes);
    fs::rename(draft, path);
}

void AppendLine(const fs::path& path, std::string_view line)
{
    Write(path, std::ios::app, std::string(line) + '\n');
}

} // namespace Server
