/*
 * Works out one reverse flag on each late update and switches a badge only when its active state
 * disagrees with it, so the two badges stay opposite.
 */
#include "game/scenes/GearBadgeFollower.h"

#include "engine/core/Object.h"
#include "engine/ui/Scrollbar.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleRegistry.h"

void GearBadgeFollower::lateUpdate() {
    const engine::CarController* car = engine::VehicleRegistry::activePlayerVehicle();
    // A lever value above 0 counts as reverse even with no active car; a missing car or lever adds
    // nothing.
    const bool reverse = (car && car->reversing()) || (gear && gear->value() > 0);
    if (reverseBadge && reverseBadge->activeSelf() != reverse) reverseBadge->setActive(reverse);
    if (driveBadge && driveBadge->activeSelf() == reverse) driveBadge->setActive(!reverse);
}
