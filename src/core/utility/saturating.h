#pragma once

#include <QtNumeric>

#include <algorithm>
#include <concepts>
#include <limits>

namespace Game::Utility {

/// For amounts that a server names: a sum that does not fit stops at the end of the range.
template <std::signed_integral T>
T SaturatingAdd(T left, T right)
{
    T sum = 0;
    if (!qAddOverflow(left, right, &sum))
        return sum;
    return right > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// A wider number, such as the seconds between two far dates, stopped at the ends of a narrower type.
template <std::signed_integral T, std::signed_integral Wide>
T SaturatingCast(Wide value)
{
    return static_cast<T>(std::clamp<Wide>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

} // namespace Game::Utility
