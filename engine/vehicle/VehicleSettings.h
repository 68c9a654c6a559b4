#pragma once
// Vehicle settings that hold for the whole run of the program (an engine system, so
// they survive scene loads and start fresh with each engine): whether every car
// uses one behaviour preset instead of its own handling, and which on-screen
// controls show.
#include "engine/core/System.h"

namespace engine {

class Engine;

enum class MobileController { TouchButtons = 0, Gyro = 1, SteeringWheel = 2, Joystick = 3 };

class VehicleSettings : public System {
public:
    static constexpr MobileController kDefaultController = MobileController::TouchButtons;

    // The settings of this engine, installed on first use.
    static VehicleSettings& of(Engine& engine);
    // The settings of the running engine.
    static VehicleSettings& current();

    bool overrideBehavior = false;
    int behaviorIndex = 0;  // 0..3, see DrivingBehavior
    MobileController mobileController = kDefaultController;

    // Takes the controller type by its stored number; numbers outside 0..3 are
    // refused with a log line.
    void setMobileController(int type);
};

}  // namespace engine
