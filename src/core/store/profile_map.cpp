/*
 * Converts between the encrypted text of a profile and the JSON object that holds its entries.
 * Decrypting lifts the edition out of the object and encrypting adds it to a copy, so the edition
 * read from a file is not listed among the entries. Values become JSON members on the way in and
 * are read back by the member's JSON type on the way out.
 */
#include "core/store/profile_map.h"

#include "core/security/security.h"
#include "platform/device/log.h"

#include <charconv>
#include <limits>

namespace Game::Store {
namespace {

/// No key of the store: the store keeps its own edition elsewhere.
constexpr auto EditionMember = "ProfileEdition";

/// By way of its shortest text, so that 0.1f is written as 0.1.
double Widen(float value)
{
    // The shortest text of a float, sign and exponent included, fits well within 32 characters, so
    // neither conversion's error is looked at. A plain cast would give 0.10000000149011612 for
    // 0.1f.
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    double wide = 0;
    std::from_chars(text.data(), written.ptr, wide);
    return wide;
}

Json ToMember(const ProfileMap::Value& value)
{
    // Floats are taken out first, since the visit below would store them without the detour
    // through text.
    if (const auto* real = std::get_if<float>(&value))
        return Widen(*real);
    return std::visit([](const auto& held) { return Json(held); }, value);
}

std::optional<ProfileMap::Value> FromMember(const Json& member)
{
    if (member.is_string())
        return member.get<QString>();
    if (member.is_number_float())
        return member.get<float>();
    // A member of another kind comes back as its JSON text, so that true is read as the string
    // "true".
    if (!member.is_number_integer())
        return DumpJson(member);

    // The text is parsed again because toInt reports a number that does not fit: 3000000000 gives
    // no value instead of a wrapped one.
    bool fits = false;
    const int number = DumpJson(member).toInt(&fits);
    return fits ? std::optional<ProfileMap::Value>(number) : std::nullopt;
}

} // namespace

std::optional<ProfileMap> ProfileMap::Decrypt(const QString& clientId, const QString& text)
{
    auto json = ParseJson(Utility::Security::DecryptData(clientId, text).value_or(QString()));
    if (!json || !json->is_object())
        return std::nullopt;
    ProfileMap map;
    if (const auto edition = json->find(EditionMember); edition != json->end()) {
        // A negative, fractional or too large edition counts as 0, yet the member is still erased
        // below.
        if (edition->is_number_unsigned() && edition->get<quint64>() <= std::numeric_limits<int>::max())
            map.edition_ = edition->get<int>();
        json->erase(edition);
    }
    map.entries_ = *std::move(json);
    return map;
}

std::optional<QString> ProfileMap::Encrypt(const QString& clientId) const
{
    // Edition 0 is left out of the text, and Decrypt reads its absence as 0 again.
    if (edition_ == 0)
        return Utility::Security::EncryptData(clientId, DumpJson(entries_));
    Json text = entries_;
    text[EditionMember] = edition_;
    return Utility::Security::EncryptData(clientId, DumpJson(text));
}

void ProfileMap::Put(const QString& key, const std::optional<Value>& value)
{
    if (value)
        entries_[key.toStdString()] = ToMember(*value);
    else
        entries_.erase(key.toStdString());
}

std::optional<ProfileMap::Value> ProfileMap::Get(const QString& key) const
{
    const auto member = entries_.find(key.toStdString());
    return member == entries_.end() ? std::nullopt : FromMember(*member);
}

std::vector<std::pair<QString, ProfileMap::Value>> ProfileMap::Entries() const
{
    std::vector<std::pair<QString, Value>> entries;
    for (const auto& [name, member] : entries_.items()) {
        const QString key = QString::fromStdString(name);
        if (auto value = FromMember(member))
            entries.emplace_back(key, *std::move(value));
        else
            Platform::Log::Error("The profile's " + key + " is out of range");
    }
    return entries;
}

} // namespace Game::Store
