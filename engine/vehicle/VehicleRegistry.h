#pragma once
// The active player vehicle of the running engine: the car the on-screen controls,
// the input code and the follow camera act on. A car controller marked as the
// player's registers itself when it is enabled and leaves when disabled or destroyed,
// so a scene that shows only the selected car has that car registered.
#include "engine/core/Lifetime.h"
#include "engine/core/System.h"

namespace engine {

class CarController;
class Engine;

class VehicleRegistry : public System {
public:
    static VehicleRegistry& of(Engine& engine);
    // The active player vehicle of the running engine, or null.
    static CarController* activePlayerVehicle();

    CarController* active() const { return active_.get(); }
    void setActive(CarController* car);
    // Clears the registration if `car` holds it.
    void release(const CarController& car);

private:
    Weak<CarController> active_;
};

}  // namespace engine
