/*
 * Draws random numbers from one shared engine, which starts from a constant seed, so runs repeat
 * until Randomize reseeds it. After SetRandomSeed, Randomize does nothing.
 */
#include "Random.h"
#include <chrono>
#include <cmath>
#include <random>

namespace qv {
namespace {
std::mt19937_64& engine()
{
    static std::mt19937_64 e(0x5eed5eedULL);
    return e;
}
bool g_fixed = false;
}

double Rnd()
{
    // 53 random bits -> [0, 1)
    return static_cast<double>(engine()() >> 11) * (1.0 / 9007199254740992.0);
}

void Randomize()
{
    if (g_fixed)
        return; // a test fixed the seed: keep its sequence
    engine().seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void SetRandomSeed(uint64_t seed)
{
    g_fixed = true;
    engine().seed(seed);
}

int RandomInt(int lo, int hi)
{
    // For 1..6, a draw of 0.5 gives floor(6 * 0.5) + 1 = 4.
    return static_cast<int>(std::floor((double(hi) - lo + 1) * Rnd())) + lo;
}

} // namespace qv
