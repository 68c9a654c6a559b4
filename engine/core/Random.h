#pragma once
// Seedable uniform random numbers for game logic (one generator per engine).
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : gen_(seed) {}
    void seed(std::uint32_t seed) { gen_.seed(seed); }
    // An integer in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);
    // A float in [min, max].
    float range(float min, float max);

private:
    std::mt19937 gen_;
};

}  // namespace engine
