/*
 * Adds up the time the player's car stands still inside the zone and boards the passenger once,
 * when that time reaches the limit. MyTriggerScript's park() asks waiting() and refuses the bay
 * while it is above 0; a scene without stops gives 0 and is not held up.
 */
#include "game/gameplay/PassengerStop.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/vehicle/CarController.h"
#include "game/gameplay/DrivingRun.h"
#include "game/gameplay/SceneObjects.h"

using namespace engine;

namespace {
constexpr float kStillKmh = 1.0f;
}  // namespace

int PassengerStop::waiting(const Engine& engine) {
    int n = 0;
    for (const PassengerStop* stop : engine.findAll<PassengerStop>()) n += !stop->aboard_;
    return n;
}

void PassengerStop::onTriggerStay(Object& other) {
    if (aboard_ || other.tag != "Player") return;
    auto* car = other.getComponent<CarController>();
    if (!car || std::abs(car->currentSpeed()) > kStillKmh) {
        stood_ = 0;
        return;
    }
    // Counted in physics steps: at 0.02 s a step, the default 1.5 s takes about 75 steps in a row,
    // as one faster step sets the sum back to 0.
    stood_ += Time::fixedDeltaTime();
    if (stood_ < seconds) return;
    aboard_ = true;
    scene_objects::setActive(person, false);
    scene_objects::setActive(marker, false);
    if (DrivingRun* run = DrivingRun::ofStoredMode()) run->praise(0);
}

void PassengerStop::onTriggerExit(Object& other) {
    if (other.tag == "Player") stood_ = 0;
}
