#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Server {

using Json = nlohmann::ordered_json;

/// Nothing when there is no such file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Throws, naming the file, when it is missing or is not JSON.
Json ReadJson(const std::filesystem::path& path);

/// Replaces the file by rename, readable by its owner only. Throws on failure.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

void AppendLine(const std::filesystem::path& path, std::string_view line);

} // namespace Server
