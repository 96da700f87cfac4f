#include "platform/data/json.h"

namespace {

/// Any number may be read into an int, which is undefined for a real beyond its range.
void LimitReal(Json& value)
{
    using Limits = std::numeric_limits<int>;
    if (value.is_number_float())
        value = std::clamp<double>(value.get<double>(), Limits::min(), Limits::max());
}

/// Compared as numbers: `==` would take an unsigned integer beyond the signed range for a negative one.
bool IsSameInteger(const Json& stored, const Json& written)
{
    const auto split = [](const Json& number) {
        if (number.is_number_unsigned())
            return std::pair(false, number.get<std::uint64_t>());
        const auto value = number.get<std::int64_t>();
        return std::pair(value < 0,
                         value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
    };
    return stored.is_number_integer() && split(stored) == split(written);
}

} // namespace

std::optional<Json> ParseJson(const QString& text)
{
    // Copying and printing a value recurse, so depth is bounded here.
    constexpr int DeepestNesting = 64;
    bool tooDeep = false;
    const auto limit = [&tooDeep](int depth, Json::parse_event_t, Json& value) {
        LimitReal(value);
        tooDeep = tooDeep || depth > DeepestNesting;
        return !tooDeep;
    };
    Json json = Json::parse(text.toStdString(), limit, /*allow_exceptions=*/false);
    if (tooDeep || json.is_discarded())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

QString DumpJson(const Json& json)
{
    return QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void nlohmann::adl_serializer<QString>::to_json(Json& json, const QString& text)
{
    json = text.toStdString();
}

void nlohmann::adl_serializer<QString>::from_json(const Json& json, QString& text)
{
    if (json.is_null())
        text.clear();
    else if (json.is_number() || json.is_boolean())
        text = DumpJson(json);
    else
        text = QString::fromStdString(json.get<std::string>());
}

const Json* Platform::FindJsonField(const Json& object, const char* name)
{
    if (object.is_null())
        return nullptr;
    const auto& members = object.get_ref<const Json::object_t&>();
    const auto member = members.find(name);
    return member == members.end() || member->second.is_null() ? nullptr : &member->second;
}

bool IsOfWrittenShape(const Json& stored, const Json& written, std::span<const char* const> later)
{
    // An integer comes back as the same integer, or its field could not hold it: 2.5 was cut, and a wide one
    // wrapped.
    if (written.is_number_integer())
        return IsSameInteger(stored, written);
    if (stored.is_number() || written.is_number())
        return stored.is_number() && written.is_number();
    if (stored.type() != written.type())
        return false;
    if (stored.is_array()) {
        if (stored.size() != written.size())
            return false;
        for (std::size_t index = 0; index < stored.size(); ++index) {
            if (!IsOfWrittenShape(stored[index], written[index]))
                return false;
        }
    } else if (stored.is_object()) {
        for (const auto& [name, mirror] : written.items()) {
            const auto member = stored.find(name);
            const bool isLater = std::ranges::any_of(later, [&name](const char* other) { return name == other; });
            if (member == stored.end() ? !isLater : !IsOfWrittenShape(*member, mirror))
                return false;
        }
    }
    return true;
}
