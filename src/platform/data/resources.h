#pragma once

#include "platform/data/json.h"

#include <stdexcept>

/// The packed content that ships with the game, by path without extension: "LEVELS/Chapter_1", "art/icons/home".
/// Any thread may read it.
namespace Platform::Resources {

/// Many times the largest file that is packed, a sound: a larger one is damaged.
constexpr qint64 MostBytes = 64 << 20;

void Mount(const QString& folder);

/// The file behind a path; empty when there is none.
QString FileOf(const QString& path);
bool Exists(const QString& path);
std::optional<QByteArray> Bytes(const QString& path);
std::optional<QString> Text(const QString& path);

/// A table of design data from "tables/". The game cannot do without it, so a missing or malformed one throws.
template <typename Record>
Record Table(const QString& name)
{
    if (auto record = FromJson<Record>(Text("tables/" + name).value_or(QString())))
        return *std::move(record);
    throw std::runtime_error("The table " + name.toStdString() + " is missing or malformed");
}

} // namespace Platform::Resources
