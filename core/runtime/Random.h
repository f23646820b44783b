#pragma once
#include <cstdint>

namespace qv {

// The program's one source of randomness. Rnd() is drawn evenly from [0, 1).
// Tests fix the seed with SetRandomSeed; Randomize() seeds from the clock.
double Rnd();
void Randomize();
void SetRandomSeed(uint64_t seed);
// A whole number drawn evenly from lo..hi (both included): Int((hi - lo + 1) * Rnd) + lo.
int RandomInt(int lo, int hi);

} // namespace qv
