/*
 * Scales fixed fractions by the given top speed to build the forward gears.
 */
#include "engine/vehicle/GearTable.h"

#include <array>

namespace engine {

std::vector<Gear> defaultGearTable(float maxSpeedKmh) {
    constexpr std::array<float, 6> ratios{3.2f, 2.1f, 1.5f, 1.15f, 0.95f, 0.8f};
    constexpr std::array<float, 6> runsOut{0.25f, 0.42f, 0.58f, 0.73f, 0.87f, 1.0f};
    // Below top gear the shift comes before the limit: at 200 km/h, first shifts at 40 and runs
    // out at 50.
    constexpr std::array<float, 6> shiftsUp{0.2f, 0.35f, 0.5f, 0.65f, 0.8f, 1.0f};
    std::vector<Gear> gears;
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        gears.push_back({ratios[i], maxSpeedKmh * runsOut[i], maxSpeedKmh * shiftsUp[i]});
    }
    return gears;
}

}  // namespace engine
