#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <span>

/// JSON whose objects keep the order of their members.
using Json = nlohmann::ordered_json;

/// Nothing when the text is malformed or nested deeper than any of the game's formats.
std::optional<Json> ParseJson(const QString& text);
/// Compact text, with characters outside ASCII as they are.
QString DumpJson(const Json& json);

/// Null reads as the empty text, and a number or a truth value as its own text.
template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(Json& json, const QString& text);
    static void from_json(const Json& json, QString& text);
};

template <typename T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(Json& json, const std::optional<T>& value) { json = value ? Json(*value) : Json(); }

    static void from_json(const Json& json, std::optional<T>& value)
    {
        value = json.is_null() ? std::nullopt : std::optional(json.get<T>());
    }
};

namespace Platform {

/// The member, or null when it is missing or null. Throws a Json::exception when `object` is no object.
const Json* FindJsonField(const Json& object, const char* name);

template <typename T>
void ReadJsonField(const Json& object, const char* name, T& field)
{
    if (const Json* value = FindJsonField(object, name))
        value->get_to(field);
}

} // namespace Platform

#define JSON_WRITE_FIELD(field) json[#field] = record.field;
#define JSON_READ_FIELD(field) Platform::ReadJsonField(json, #field, record.field);

/// Inside a record: maps these fields to JSON members of the same names, in this order. A missing or null member
/// leaves its field at the default, and unknown members are ignored.
#define JSON_RECORD(Type, ...)                                                                                     \
    template <std::same_as<Json> J>                                                                                \
    friend void to_json(J& json, const Type& record)                                                               \
    {                                                                                                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_WRITE_FIELD, __VA_ARGS__))                                   \
    }                                                                                                              \
    template <std::same_as<Json> J>                                                                                \
    friend void from_json(const J& json, Type& record)                                                             \
    {                                                                                                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_READ_FIELD, __VA_ARGS__))                                    \
    }

/// Nothing when the text is empty, malformed, null or of another shape.
template <typename Record>
std::optional<Record> FromJson(const QString& text)
{
    try {
        if (const std::optional<Json> json = ParseJson(text); json && !json->is_null())
            return json->get<Record>();
    } catch (const Json::exception&) {
        // The message may quote the text, which is not for the log.
        return std::nullopt;
    }
    return std::nullopt;
}

/// Whether `stored` holds each member that the game writes, `written` being what the game writes of its reading of
/// `stored`, and holds it in the JSON type in which the game writes it: a field read from a member of another type
/// (a number from a text, a text from a number), a member missing or null where the game writes a value, or a real
/// or an integer beyond its field where the game writes an integer, was never the game's. Members that the game
/// does not read are left alone, as are the `later` members of the outermost record where they are missing.
bool IsOfWrittenShape(const Json& stored, const Json& written, std::span<const char* const> later = {});

/// As `FromJson`, and nothing unless the record's members are all there, each of the type in which the record
/// writes it. A record that names its `LaterMembers`, those that versions before it did not write, is read without
/// them.
template <typename Record>
std::optional<Record> FromJsonAsWritten(const QString& text)
{
    std::span<const char* const> later;
    if constexpr (requires { Record::LaterMembers; })
        later = Record::LaterMembers;
    try {
        if (const std::optional<Json> json = ParseJson(text); json && !json->is_null()) {
            auto record = json->get<Record>();
            if (IsOfWrittenShape(*json, Json(record), later))
                return record;
        }
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    return std::nullopt;
}

template <typename Record>
QString ToJson(const Record& record)
{
    return DumpJson(Json(record));
}
