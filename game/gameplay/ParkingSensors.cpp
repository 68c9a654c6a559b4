#include "game/gameplay/ParkingSensors.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleRegistry.h"
#include "game/gameplay/CarFootprint.h"
#include "game/state/Settings.h"

using namespace engine;

namespace {

constexpr float kBumperHeight = 0.3f;   // above the body's bottom
constexpr float kCornerInset = 0.15f;   // corner sensors sit this far in from the side
constexpr float kCornerAngle = 40;      // degrees the corner sensors look outwards
constexpr float kFan[] = {-20, -10, 0, 10, 20};  // degrees of each ray round the sensor's axis
constexpr float kGround = 0.7f;         // a surface whose normal rises more than this is driven on

struct Mount {
    float side;   // -1 left, 0 middle, 1 right
    bool rear;
};
constexpr Mount kMounts[kSensorCount] = {{-1, false}, {0, false}, {1, false}, {-1, true}, {0, true}, {1, true}};

}  // namespace

void ParkingSensors::start() {
    setOn(settings::aidOn(settings::Aid::Sensors));
    measure();
}

void ParkingSensors::update() { measure(); }

void ParkingSensors::setOn(bool on) {
    on_ = on;
    if (!on_) clear();
}

void ParkingSensors::clear() { distances_.fill(range); }

float ParkingSensors::nearest(bool rear) const {
    const std::size_t first = rear ? 3 : 0;
    return std::min({distances_[first], distances_[first + 1], distances_[first + 2]});
}

void ParkingSensors::measure() {
    clear();
    CarController* car = VehicleRegistry::activePlayerVehicle();
    if (!on_ || !car) return;
    const auto* body = car->object().getComponent<RigidBody>();
    const PhysicsWorld& world = PhysicsWorld::of(object().engine());
    const CarFootprint f = footprintOf(*car);
    const Transform& t = car->transform();
    const float y = f.bottom() + kBumperHeight;
    // Every sensor sits on the car's box and sees `range` from it.
    const RayArea area = world.rayArea(t.transformPoint(f.centre), f.half.length() + range + 0.5f, body);
    for (int i = 0; i < kSensorCount; ++i) {
        const Mount& m = kMounts[i];
        const float z = m.rear ? f.rear() : f.front();
        const Vec3 local{f.centre.x + m.side * (f.half.x - kCornerInset), y, z};
        const Vec3 from = t.transformPoint(local);
        const float axis = (m.rear ? 180 : 0) + m.side * kCornerAngle * (m.rear ? -1.0f : 1.0f);
        float best = range;
        for (float fan : kFan) {
            const Quat yaw = Quat::yawDegrees(axis + fan);
            const Vec3 to = from + t.rotation().rotate(yaw.rotate(Vec3::forward())) * range;
            auto hit = world.raycast(area, from, to);
            if (hit && hit->normal.dot(Vec3::up()) < kGround) best = std::min(best, hit->distance);
        }
        distances_[static_cast<std::size_t>(i)] = best;
    }
}
