#pragma once

#include <QByteArray>
#include <QDir>

#include <nlohmann/json.hpp>

namespace Packer {

using Json = nlohmann::ordered_json;

/// These throw std::runtime_error on failure.
QByteArray ReadFile(const QString& path);
Json ReadJson(const QString& path);
void ReplaceFile(const QString& path, const QByteArray& bytes);

/// Every visible file below `folder`, as sorted paths relative to it.
QStringList ListFiles(const QDir& folder);

/// The text under `key`; empty when there is none.
QString TextAt(const Json& record, const char* key);

} // namespace Packer
