#include "server/exchange.h"

namespace Server {

std::string Request::Field(const std::string& name) const
{
    const auto field = Fields.find(name);
    return field == Fields.end() ? std::string() : field->second;
}

Json Request::JsonField(const std::string& name) const
{
    return Json::parse(Field(name));
}

Reply Reply::Text(std::string text)
{
    return {.Body = std::move(text)};
}

Reply Reply::Document(const Json& json)
{
    return {.Body = json.dump(), .ContentType = "application/json"};
}

Reply Reply::Empty(int status)
{
    return {.Status = status};
}

std::string TextAt(const Json& record, const std::string& key)
{
    const auto member = record.find(key);
    return member != record.end() && member->is_string() ? member->get<std::string>() : std::string();
}

} // namespace Server
