#pragma once

#include <QString>

/// The place of storage in a store account, which no store offers yet: it keeps nothing.
namespace Game::Store::Network::BazaarStore {

inline bool IsAuthenticated = false;
inline QString UserId;

inline void Init()
{
    IsAuthenticated = false;
}

template <typename Value>
Value Read(const QString& /*key*/, Value fallback)
{
    return fallback;
}

inline bool Exist(const QString& /*key*/)
{
    return false;
}

template <typename Value>
void Write(const QString& /*key*/, const Value& /*value*/, bool /*important*/)
{}

inline void Delete(const QString& /*key*/) {}
inline void Clear() {}

} // namespace Game::Store::Network::BazaarStore
