#pragma once

#include "meta/prizes/currency_amount.h"

/// One prize of a wheel.
struct CurrencyGame {
    CurrencyType Type = CurrencyType::Coins;
    Sprite Icon;
    int Number = 0;
};

/// A currency amount with an optional "Icon" in place of the currency's own picture.
inline void from_json(const Json& json, CurrencyGame& prize)
{
    const auto [type, number] = json.get<CurrencyAmount>();
    prize = {type, json.value("Icon", IconOf(type)), number};
}

/// "tables/wheels": the prizes clockwise from the pointer, one for each sector of the disc's picture.
struct WheelPrizes {
    std::vector<CurrencyGame> Free;
    std::vector<CurrencyGame> Golden;

    JSON_RECORD(WheelPrizes, Free, Golden)
};
