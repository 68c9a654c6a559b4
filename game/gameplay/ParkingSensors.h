#pragma once
// Distance sensors round the active player car: three on the front bumper and three on
// the rear (left corner, middle, right corner), each a fan of rays at bumper height
// against the physics world's solid objects. Trigger zones, the car itself and
// drivable ground (a surface facing up, such as a ramp) are not obstacles. They only
// measure; nothing here steers or brakes.
#include <array>

#include "engine/core/Component.h"

enum class Sensor { FrontLeft, Front, FrontRight, RearLeft, Rear, RearRight };
inline constexpr int kSensorCount = 6;

class ParkingSensors : public engine::Component {
public:
    float range = 2.5f;  // metres; farther obstacles are not reported

    // Metres from the bumper to the nearest obstacle the sensor sees; `range` when it
    // sees none (or no car is driving, or the sensors are off).
    float distance(Sensor sensor) const { return distances_[static_cast<std::size_t>(sensor)]; }
    // The nearest of the three front or the three rear sensors.
    float nearest(bool rear) const;
    // Turns the sensors off and on (the player's setting); off reads clear.
    void setOn(bool on);
    bool on() const { return on_; }

    void start() override;
    void update() override;
    // Measures now (also done every frame).
    void measure();

private:
    void clear();
    std::array<float, kSensorCount> distances_{};
    bool on_ = true;
};
