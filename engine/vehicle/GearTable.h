#pragma once
// A forward gear: its ratio, the speed at which it runs out (the engine at its
// limit), and the speed at which the automatic gearbox shifts up from it.
#include <vector>

namespace engine {

struct Gear {
    float maxRatio = 1;
    float maxSpeed = 0;                // km/h
    float targetSpeedForNextGear = 0;  // km/h
};

// Six forward gears spread over `maxSpeedKmh`, from a short first gear to a long top.
std::vector<Gear> defaultGearTable(float maxSpeedKmh);

}  // namespace engine
