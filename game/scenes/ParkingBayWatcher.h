#pragma once
// Sits on a level's "park" trigger and lets it fire only for a parked car: before every
// physics step it enables the trigger's box while the player car's centre lies inside
// the box (the centre of its body box) and the car points along the bay, nose in or reversed in, within
// maxAngleDegrees; otherwise the box stays out of the world. So the car's whole body
// must be inside the painted lines before the trigger reports it.
#include "engine/core/Component.h"

class ParkingBayWatcher : public engine::Component {
public:
    float maxAngleDegrees = 15;

    // True when a car standing at `position` facing `forward` counts as parked.
    bool holds(engine::Vec3 position, engine::Vec3 forward) const;

    void fixedUpdate() override;
};
