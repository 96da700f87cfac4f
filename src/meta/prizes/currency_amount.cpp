/*
 * Converts amounts of currency between the forms the game needs: JSON in design tables, a purchase
 * bundle to grant, and reward lines to show. The numeric value of `CurrencyType` serves as the
 * index into both the bundle's fields and the icons, so the enum and the two lists must keep the
 * same order.
 */
#include "meta/prizes/currency_amount.h"

#include "core/utility/text_tools.h"
#include "ui/currency/currency_items.h"
#include "ui/reward/dialog_reward.h"

#include <map>

using Game::MyGame::Purchases;

namespace {

/// In the order of `CurrencyType`.
constexpr std::array BundleFields{&Purchases::Coins, &Purchases::Rings, &Purchases::Letter,
                                  &Purchases::Erase, &Purchases::Blast, &Purchases::Word};

CurrencyType CurrencyNamed(const QString& name)
{
    // Only the six types with a bundle field are compared, so the name of any other type throws as
    // well.
    for (int index = 0; index < std::ssize(BundleFields); ++index) {
        if (const auto type = static_cast<CurrencyType>(index); NameOf(type) == name)
            return type;
    }
    throw std::invalid_argument("There is no currency " + name.toStdString());
}

} // namespace

void to_json(Json& json, const CurrencyAmount& amount)
{
    json = {{"Type", NameOf(amount.Type)}, {"Value", amount.Value}};
}

void from_json(const Json& json, CurrencyAmount& amount)
{
    amount = {CurrencyNamed(json.at("Type").get<QString>()), json.at("Value").get<int>()};
}

Sprite IconOf(CurrencyType type)
{
    using namespace CurrencyItems;
    // A type beyond the list gets the Gift icon.
    return QList{Coin, Ring, HintLatter, HintEraser, HintBlast, HintWord}.value(static_cast<int>(type), Gift);
}

Purchases BundleOf(const std::vector<CurrencyAmount>& amounts)
{
    Purchases bundle;
    // Coins 30 and Coins 20 add up to 50 in one field. A type without a field makes `at` throw.
    for (const auto& [type, value] : amounts)
        bundle.*BundleFields.at(static_cast<size_t>(type)) += value;
    return bundle;
}

QVariantList RewardLinesOf(const std::vector<CurrencyAmount>& amounts)
{
    // The map sorts the lines by currency type, whatever the order of the input.
    std::map<CurrencyType, int> shown;
    for (const auto& [type, value] : amounts)
        shown[type] = value;

    QVariantList lines;
    for (const auto& [type, value] : shown)
        lines.append(
            QVariant::fromValue(RewardLine{static_cast<int>(type), IconOf(type), Game::Utility::GainText(value)}));
    return lines;
}
