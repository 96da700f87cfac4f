/*
 * Finds and deduplicates list entries by key, and turns stored values into tagged text and back.
 * Both conversions must use the same tags, which tell numbers from strings.
 */
#include "core/cloud/snapshot_list.h"

#include <set>

namespace Game::Cloud {

int GameStoreList::IndexOf(const QString& key) const
{
    const auto entry = std::ranges::find(Variables, key, &StoreList::key);
    return entry == Variables.end() ? -1 : static_cast<int>(entry - Variables.begin());
}

void GameStoreList::RemoveDuplicates()
{
    std::set<QString> seen;
    // insert reports false for a key already seen, so later duplicates go and the order stays.
    std::erase_if(Variables, [&seen](const StoreList& entry) { return !seen.insert(entry.key).second; });
}

QString ToTypedText(const Platform::Prefs::Value& value)
{
    if (const int* number = std::get_if<int>(&value))
        return "[I]" + QString::number(*number);
    // Nine significant digits are enough to read the same float back.
    if (const float* number = std::get_if<float>(&value))
        return "[F]" + QString::number(*number, 'g', std::numeric_limits<float>::max_digits10);
    return std::get<QString>(value);
}

std::optional<Platform::Prefs::Value> FromTypedText(const QString& text)
{
    bool isValid = !text.isEmpty();
    Platform::Prefs::Value value = text;
    // "[I]12" gives the integer 12, while "[I]x" clears isValid and gives nothing.
    if (text.startsWith("[I]"))
        value = text.mid(3).toInt(&isValid);
    else if (text.startsWith("[F]"))
        value = text.mid(3).toFloat(&isValid);
    return isValid ? std::optional(value) : std::nullopt;
}

} // namespace Game::Cloud
