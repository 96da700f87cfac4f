#pragma once

#include "support/printers.h"

/// Journal records, searched by what they hold.
class EventLog {
public:
    void Append(const Json& records);
    void Clear() { records_.clear(); }

    /// The records of this kind whose fields equal those of `fields`.
    std::vector<Json> Matching(const QString& kind, const Json& fields = Json::object()) const;
    /// The records of this kind in which some text holds `text`.
    std::vector<Json> Mentioning(const QString& kind, const QString& text) const;

private:
    std::vector<Json> records_;
};
