/*
 * Passes the controller's braking and reversing flags to the lamps, both false when it is missing
 * or disabled.
 */
#include "engine/vehicle/CarLamps.h"

#include "engine/vehicle/CarController.h"

namespace engine {

void CarLamps::lateUpdate() {
    auto* car = object().getComponent<CarController>();
    const bool live = car && car->isActiveAndEnabled();
    lightCarLamps(lamps, live && car->braking(), live && car->reversing());
}

}  // namespace engine
