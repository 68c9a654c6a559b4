#pragma once
// Drives a car along a level's route the way a player would, through the virtual axes
// "Horizontal" (steering) and "Vertical" (pedals by sign; the brake held at a
// standstill reverses). The route is cut into legs at every standstill (a "stop"
// waypoint, a change of direction, the end); each leg is followed by pure pursuit from
// the rear axle, at the leg's speed, slowing to stop on the leg's last point.
#include <functional>
#include <vector>

#include "engine/core/Input.h"
#include "engine/vehicle/CarController.h"
#include "game/content/LevelData.h"

namespace autopilot {

struct Leg {
    std::vector<engine::Vec2> points;  // x, z of the car's centre
    bool reverse = false;
    float speed = 0;      // m/s
    float waitAfter = 0;  // seconds standing at the end (a ticket barrier opening)
};

// A zone where a "stop" waypoint stands for a while: a passenger's stop.
struct StandingZone {
    content::Box zone;
    float seconds = 0;
};

// Cuts a route into legs; a stop inside a barrier's waiting zone waits for the arm, one
// inside a standing zone for its time.
std::vector<Leg> legsOf(const content::LevelData& level, const std::vector<StandingZone>& standing = {});

class RouteDriver {
public:
    RouteDriver(std::vector<Leg> legs, engine::CarController& car, engine::Input& input);

    // Sets the axes for this frame; false once the last leg has ended at a standstill.
    bool step(float dt);
    // For a frame in which the game holds the car (a cut-scene): the pedals and the
    // wheel let go, and the route goes on from where it was once the hold ends.
    void wait();
    // Distance of the car's centre from the route so far, at most.
    float worstDeviation() const { return worstDeviation_; }

private:
    struct Progress {
        float along = 0;     // arc length of the closest point
        float remaining = 0; // to the leg's end
        float offset = 0;    // distance from the path
    };
    Progress locate(engine::Vec2 p) const;
    engine::Vec2 pointAt(float along) const;
    float steerTowards(engine::Vec2 target) const;
    float pedal(float speed, float target) const;
    float signedSpeed() const;  // m/s along the leg's direction of travel

    std::vector<Leg> legs_;
    engine::CarController& car_;
    engine::Input& input_;
    std::size_t leg_ = 0;
    std::vector<float> lengths_;  // cumulative arc length of the current leg
    enum class Phase { Driving, Stopping, Waiting } phase_ = Phase::Driving;
    float stillFor_ = 0;
    float waited_ = 0;
    float worstDeviation_ = 0;
    void beginLeg();
};

}  // namespace autopilot
