#pragma once

#include <QtGlobal>

#include <random>

/// The game's one source of randomness, for the main thread. A worker gets an engine of its own from `Fork`.
namespace Platform::Random {

using Engine = std::mt19937_64;

void Seed(quint64 seed);
Engine& Source();
Engine Fork();

/// From `low` up to but not including `high`; `low` when that range is empty.
int Below(int low, int high, Engine& engine = Source());
/// From `low` to `high`.
double Between(double low, double high, Engine& engine = Source());

/// One element of a collection that is not empty.
template <typename Collection>
auto Pick(const Collection& collection)
{
    return collection[Below(0, static_cast<int>(std::size(collection)))];
}

} // namespace Platform::Random
