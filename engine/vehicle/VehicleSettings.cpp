/*
 * Installs the settings system on first use and guards the change of controller by number.
 */
#include "engine/vehicle/VehicleSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

VehicleSettings& VehicleSettings::of(Engine& engine) {
    if (auto* settings = engine.system<VehicleSettings>()) return *settings;
    return engine.addSystem<VehicleSettings>();
}

VehicleSettings& VehicleSettings::current() { return of(Engine::current()); }

void VehicleSettings::setMobileController(int type) {
    // Checked before the cast, so a bad number such as 4 is logged and the previous controller
    // stays in place.
    if (type < 0 || type > 3) {
        Log::error("mobile controller type " + std::to_string(type) + " is not 0..3; kept " +
                   std::to_string(static_cast<int>(mobileController)));
        return;
    }
    mobileController = static_cast<MobileController>(type);
}

}  // namespace engine
