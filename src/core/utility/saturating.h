#pragma once

#include <QtNumeric>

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

} // namespace Game::Utility
