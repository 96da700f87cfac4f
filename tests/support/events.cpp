/*
 * Keeps journal records in the order they were appended and searches them by kind, by equal fields
 * or by a piece of text. Mentioning narrows down what Matching finds.
 */
#include "support/events.h"

namespace {

// Goes down through arrays and objects and looks at string values only; object keys and numbers do
// not count.
bool Mentions(const Json& value, const std::string& text)
{
    if (value.is_string())
        return value.get_ref<const std::string&>().find(text) != std::string::npos;
    return value.is_structured() &&
           std::any_of(value.begin(), value.end(), [&](const Json& part) { return Mentions(part, text); });
}

} // namespace

void EventLog::Append(const Json& records)
{
    records_.insert(records_.end(), records.begin(), records.end());
}

std::vector<Json> EventLog::Matching(const QString& kind, const Json& fields) const
{
    Json wanted = fields;
    wanted["kind"] = kind;
    std::vector<Json> found;
    std::ranges::copy_if(records_, std::back_inserter(found), [&](const Json& record) {
        for (const auto& [name, value] : wanted.items()) {
            // An absent field reads as null, so asking for null also finds records without that
            // field.
            if (record.value(name, Json()) != value)
                return false;
        }
        return true;
    });
    return found;
}

std::vector<Json> EventLog::Mentioning(const QString& kind, const QString& text) const
{
    std::vector<Json> found = Matching(kind);
    std::erase_if(found, [&](const Json& record) { return !Mentions(record, text.toStdString()); });
    return found;
}
