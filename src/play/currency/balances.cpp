/*
 * Keeps rings and free hints behind one `Add`, which stores the new amount before it emits
 * `Changed`, so a listener that reads back sees the new count.
 */
#include "play/currency/balances.h"

#include "core/hub/game_center.h"
#include "core/utility/saturating.h"
#include "platform/device/log.h"

using Game::Utility::SaturatingAdd;

namespace {

constexpr int FirstFreeHints = 1;

// Relies on the enum's order: a kind inserted between `Letter` and `Word` would become a stocked
// hint.
bool IsStockedHint(CurrencyType kind)
{
    return kind >= CurrencyType::Letter && kind <= CurrencyType::Word;
}

QString KeyOf(CurrencyType hint)
{
    return "H_" + NameOf(hint);
}

} // namespace

Balances* Balances::Instance()
{
    static Balances balances;
    return &balances;
}

int Balances::FreeHints(CurrencyType kind)
{
    // A damaged save may hold a negative count, which would block a free hint for ever.
    return IsStockedHint(kind) ? std::max(GameCenter::Store::LoadGame(KeyOf(kind), FirstFreeHints), 0) : 0;
}

void Balances::Add(CurrencyType kind, int number)
{
    if (kind == CurrencyType::Rings) {
        GameCenter::Rings = SaturatingAdd(GameCenter::Rings.Get(), number);
    } else if (IsStockedHint(kind)) {
        // Adding to the clamped count repairs a damaged save: a stored -3 plus 2 saves 2.
        GameCenter::Store::SaveGame(KeyOf(kind), SaturatingAdd(FreeHints(kind), number));
        Platform::Log::Info("Set" + NameOf(kind));
    } else {
        return;
    }
    emit Instance() -> Changed(kind);
}
