#pragma once
// Sits on a level's "park" trigger, posed at the bay's centre and turned with it, and
// opens the trigger's box only for a parked car: every physics step it checks the player
// car against the parking rule (content/ParkRule.h: the whole footprint inside the
// painted rectangle, facing the way the bay asks) and times how long the car has stood
// there at rest; after kParkedSeconds the box joins the world and the car's dispatcher
// reports the park. A car held still by the game (a pause, a frozen run) neither counts
// time nor closes an open box.
#include "engine/core/Component.h"
#include "engine/vehicle/CarController.h"
#include "game/content/LevelData.h"

class ParkingBayWatcher : public engine::Component {
public:
    engine::Vec2 size;  // the bay's width and length, to the middle of its lines
    content::Facing facing = content::Facing::noseIn;

    // True when `car` stands inside the bay as it asks, moving or not.
    bool holds(const engine::CarController& car) const;
    // How long the car has stood parked at rest so far.
    float stillFor() const { return still_; }

    void fixedUpdate() override;

private:
    float still_ = 0;
};
