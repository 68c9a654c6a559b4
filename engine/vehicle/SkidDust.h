#pragma once
// Raises dust behind the rear wheels while the handbrake holds them sliding: each puff
// object (with a dust ParticleEmitter) is shown while the car, on its wheels, slides
// faster than `minimumSpeed` with the handbrake on.
#include <array>

#include "engine/core/Component.h"

namespace engine {

class SkidDust : public Component {
public:
    std::array<Object*, 2> puffs{};  // behind the rear left and rear right wheels
    float minimumSpeed = 8;          // km/h

    void lateUpdate() override;
};

}  // namespace engine
