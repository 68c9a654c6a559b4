/*
 * Polls the car on the same object every frame and switches the puff objects to match its sliding.
 */
#include "engine/vehicle/SkidDust.h"

#include "engine/core/Object.h"
#include "engine/vehicle/CarController.h"

namespace engine {

void SkidDust::lateUpdate() {
    auto* car = object().getComponent<CarController>();
    const bool sliding = car && car->isActiveAndEnabled() && car->handbrakeInput() > 0.5f &&
                         car->currentSpeed() > minimumSpeed;
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        if (!puffs[i]) continue;
        // Puffs 0 and 1 pair with wheels 2 and 3, so a lifted wheel hides just its own puff.
        const bool on = sliding && car->wheels()[2 + i].grounded;
        if (puffs[i]->activeSelf() != on) puffs[i]->setActive(on);
    }
}

}  // namespace engine
