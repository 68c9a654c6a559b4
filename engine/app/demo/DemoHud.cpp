#include "engine/app/demo/DemoHud.h"

#include <algorithm>
#include <cmath>

#include "engine/app/demo/DemoLook.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleRegistry.h"

namespace engine {

void DemoHud::toggleNight() {
    night_ = !night_;
    if (sun) applyDemoLook(object().engine(), *sun, night_);
    if (buttonLabel) buttonLabel->text = night_ ? "DAY" : "NIGHT";
}

void DemoHud::start() {
    if (sun) applyDemoLook(object().engine(), *sun, night_);
}

void DemoHud::update() {
    Engine& engine = object().engine();
    if (engine.input().keyPressed(Key::Escape)) engine.device().quit();
    CarController* car = VehicleRegistry::activePlayerVehicle();
    float kmh = car ? car->currentSpeed() : 0;
    fuel = std::max(0.0f, fuel - kmh / 3600.0f * Time::deltaTime() * litresPerKilometre);
    if (fuelFill) fuelFill->setFillAmount(fuel);
    if (speedText) speedText->text = "<size=64>" + std::to_string(int(std::lround(kmh))) + "</size> km/h";
}

}  // namespace engine
