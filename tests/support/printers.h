/*
 * Lets GoogleTest print a QString in quotes and a JSON value as its dumped text in failure
 * messages.
 */
#pragma once

#include "platform/data/json.h"

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace nlohmann {

inline void PrintTo(const Json& json, std::ostream* out)
{
    *out << DumpJson(json).toStdString();
}

} // namespace nlohmann
