/*
 * On start, overwrites the control layout in the shared current vehicle settings.
 */
#include "game/gameplay/CarControlsChange.h"

#include "engine/vehicle/VehicleSettings.h"

void CarControlsChange::start() {
    engine::VehicleSettings::current().mobileController = engine::MobileController::SteeringWheel;
}
