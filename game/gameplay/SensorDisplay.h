#pragma once
// The parking sensors on the driving screen: round a small car outline, one graded bar
// per sensor whose segments light as the gap closes (green from the sensors' range,
// amber within 1.2 m, red within 0.5 m), and a beep whose rate rises as the gap on
// the side the car drives to closes, turning into a steady tone under 0.3 m. Shown
// while the sensors are on and the run is driving; heard while the beeps are on too
// and the game is not paused.
#include <array>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/gameplay/ParkingSensors.h"

class SensorDisplay : public engine::Component {
public:
    static constexpr int kSegments = 3;
    ParkingSensors* sensors = nullptr;
    engine::Object* panel = nullptr;  // the outline and bars, hidden while off
    // Per sensor, its segments from the outer (first to light) to the inner.
    std::array<std::array<engine::Object*, kSegments>, kSensorCount> bars{};
    engine::AudioSource* beep = nullptr;  // one short beep per play
    engine::AudioSource* tone = nullptr;  // a looping tone
    bool beepsOn = true;

    // Segments lit for a distance: 0 (clear) to 3.
    static int segmentsFor(float distance, float range);
    // Seconds between beeps for a gap; 0 for the steady tone; negative for silence.
    static float beepInterval(float gap, float range);

    void start() override;
    void update() override;
    void onDisable() override;

private:
    void silence();
    float sinceBeep_ = 0;
};
