/*
 * Holds the active car weakly in an engine system, so the registration does not keep a destroyed
 * car alive.
 */
#include "engine/vehicle/VehicleRegistry.h"

#include "engine/core/Engine.h"
#include "engine/vehicle/CarController.h"

namespace engine {

VehicleRegistry& VehicleRegistry::of(Engine& engine) {
    if (auto* registry = engine.system<VehicleRegistry>()) return *registry;
    return engine.addSystem<VehicleRegistry>();
}

// Looks the system up without installing it, so asking has no side effect.
CarController* VehicleRegistry::activePlayerVehicle() {
    if (!Engine::exists()) return nullptr;
    auto* registry = Engine::current().system<VehicleRegistry>();
    return registry ? registry->active() : nullptr;
}

void VehicleRegistry::setActive(CarController* car) {
    active_ = car ? car->weakAs(car) : Weak<CarController>{};
}

void VehicleRegistry::release(const CarController& car) {
    // A car that leaves after another has registered must not clear the newcomer.
    if (active_.get() == &car) active_ = {};
}

}  // namespace engine
