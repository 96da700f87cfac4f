/*
 * Keeps one 64-bit Mersenne Twister engine, seeded from the system's entropy on first use unless
 * reseeded, and draws bounded numbers from it or from an engine the caller passes.
 */
#include "platform/device/random.h"

namespace Platform::Random {

void Seed(quint64 seed)
{
    Source().seed(seed);
}

Engine& Source()
{
    static Engine engine = [] {
        std::random_device entropy;
        std::seed_seq seeds{entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy()};
        return Engine(seeds);
    }();
    return engine;
}

Engine Fork()
{
    // The fork's seed is one draw from the main engine, so each fork also shifts what that engine
    // gives next.
    return Engine(Source()());
}

int Below(int low, int high, Engine& engine)
{
    return high > low ? std::uniform_int_distribution(low, high - 1)(engine) : low;
}

double Between(double low, double high, Engine& engine)
{
    return std::lerp(low, high, std::generate_canonical<double, 53>(engine));
}

} // namespace Platform::Random
