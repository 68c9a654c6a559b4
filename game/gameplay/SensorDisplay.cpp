/*
 * Turns the gaps reported by the parking sensors into lit bars and sound, once a frame. The update
 * settles whether the panel shows, then lights the bars, and only then decides on sound, so a held
 * car keeps its bars while it makes no noise. Hidden and muted states go through silence, which
 * stops the tone and restarts the beep clock.
 */
#include "game/gameplay/SensorDisplay.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleRegistry.h"
#include "game/gameplay/DrivingRun.h"
#include "game/gameplay/SceneObjects.h"
#include "game/state/Settings.h"

using namespace engine;

namespace {

constexpr float kAmber = 1.2f, kRed = 0.5f, kTone = 0.3f;
constexpr float kFastest = 0.08f, kSlowest = 0.75f;  // seconds between beeps

}  // namespace

int SensorDisplay::segmentsFor(float distance, float range) {
    if (distance >= range) return 0;
    if (distance >= kAmber) return 1;
    if (distance >= kRed) return 2;
    return 3;
}

float SensorDisplay::beepInterval(float gap, float range) {
    if (gap >= range) return -1;
    if (gap < kTone) return 0;
    // Past the two returns the gap lies between kTone and the range, so the divisor is above zero.
    // With a range of 2.3, a gap of 1.3 is halfway: 0.08 + 0.5 * 0.67 = 0.415 seconds.
    return lerp(kFastest, kSlowest, std::clamp((gap - kTone) / (range - kTone), 0.0f, 1.0f));
}

void SensorDisplay::start() { beepsOn = settings::aidOn(settings::Aid::Beeps); }

void SensorDisplay::onDisable() { silence(); }

void SensorDisplay::silence() {
    if (tone && tone->isPlaying()) tone->stop();
    sinceBeep_ = 0;
}

void SensorDisplay::update() {
    const DrivingRun* run = DrivingRun::ofStoredMode();
    const bool shown = sensors && sensors->on() && (!run || run->driving());
    scene_objects::setActive(panel, shown);
    if (!shown) return silence();
    for (int s = 0; s < kSensorCount; ++s) {
        const int lit = segmentsFor(sensors->distance(static_cast<Sensor>(s)), sensors->range);
        for (int i = 0; i < kSegments; ++i) scene_objects::setActive(bars[s][i], i < lit);
    }

    CarController* car = VehicleRegistry::activePlayerVehicle();
    // A car held still (the pause menu, a cut-scene) beeps at nothing.
    if (!beepsOn || !car || Time::timeScale() == 0 || (run && run->carHeld())) return silence();
    const float interval = beepInterval(sensors->nearest(car->reversing()), sensors->range);
    if (interval == 0) {
        if (tone && !tone->isPlaying()) tone->play();
        return;
    }
    // The gap has left the tone's zone, so the looping tone must end before separate beeps take
    // over.
    if (tone && tone->isPlaying()) tone->stop();
    if (interval < 0) {
        sinceBeep_ = 0;
        return;
    }
    sinceBeep_ += Time::unscaledDeltaTime();
    if (sinceBeep_ >= interval) {
        sinceBeep_ = 0;
        if (beep) beep->play();
    }
}
