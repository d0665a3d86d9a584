/*
 * Keeps one generator, a ring of 55 numbers, behind the free functions. Seeding replaces it whole,
 * and each draw overwrites the oldest entry with a difference and returns that entry scaled.
 */
#include "engine/numerics/random.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace zp {
namespace {

constexpr std::int32_t kStartUpSeed = -4730171;

// Each number is the difference of two earlier ones, modulo kModulus.
class tSubtractiveGenerator {
public:
    explicit tSubtractiveGenerator(std::int32_t seed) {
        // The seed is widened first because the magnitude of the lowest 32-bit integer does not
        // fit in 32 bits. The remainder may be negative, which Reduced puts right.
        std::int32_t previous = Reduced((kSeedBase - std::abs(std::int64_t{seed})) % kModulus);
        std::int32_t current = 1;
        table_.back() = previous;
        for (int i = 1; i < kSize; ++i) {
            // 21 and 55 share no factor, so the stride fills slots 0 to 53 once each, starting
            // with 20, 41 and 7. The last slot already holds the seed's number.
            table_[kSeedStride * i % kSize - 1] = current;
            previous = std::exchange(current, Reduced(previous - current));
        }
        for (int i = 0; i < kWarmUpRounds * kSize; ++i) Advance(kWarmUpLag);
    }

    double Next() { return static_cast<double>(Advance(kLag)) / kModulus; }

private:
    static constexpr std::int32_t kModulus = 2000000000;
    static constexpr std::int32_t kSeedBase = 161803398;
    static constexpr int kSize = 55;
    static constexpr int kSeedStride = 21;
    static constexpr int kWarmUpRounds = 4;
    static constexpr int kWarmUpLag = 30;
    static constexpr int kLag = 31;

    static std::int32_t Reduced(std::int64_t difference) {
        return static_cast<std::int32_t>(difference < 0 ? difference + kModulus : difference);
    }

    std::int32_t Advance(int lag) {
        std::int32_t& entry = table_[next_];
        // Both entries lie in [0, kModulus), so their difference fits in 32 bits and one addition
        // of the modulus is enough.
        entry = Reduced(entry - table_[(next_ + lag) % kSize]);
        next_ = (next_ + 1) % kSize;
        return entry;
    }

    std::array<std::int32_t, kSize> table_{};
    int next_ = 0;
};

tSubtractiveGenerator& Generator() {
    static tSubtractiveGenerator generator(kStartUpSeed);
    return generator;
}

}  // namespace

void SeedRandom(std::int32_t seed) {
    Generator() = tSubtractiveGenerator(seed);
}

void InitRandom() {
    SeedRandom(kStartUpSeed);
}

double NextRandom() {
    return Generator().Next();
}

}  // namespace zp
