// The program's one pseudo-random sequence, which is the same on every machine for the same seed.
#pragma once

#include <cstdint>

namespace zp {

// Only the magnitude of the seed counts.
void SeedRandom(std::int32_t seed);

// Goes back to the sequence with which the program starts.
void InitRandom();

// In [0, 1).
double NextRandom();

}  // namespace zp
