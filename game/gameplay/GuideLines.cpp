#include "game/gameplay/GuideLines.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PathPrediction.h"
#include "engine/vehicle/VehicleRegistry.h"
#include "game/gameplay/CarFootprint.h"
#include "game/gameplay/DrivingRun.h"
#include "game/state/Settings.h"

using namespace engine;

namespace {

constexpr float kLift = 0.03f;      // above the ground, so the band is not lost in it
constexpr float kProbeUp = 1.2f;    // the ground is looked for from this far above a point
constexpr float kProbeDown = 2.5f;  // to this far below it
constexpr float kBumperHeight = 0.3f;
constexpr float kFarAlpha = 0.35f;  // the far end fades to this

}  // namespace

Color GuideLines::colourFor(float clearance) {
    if (clearance < 1) return {0.95f, 0.2f, 0.15f, 0.95f};
    if (clearance < 2) return {1.0f, 0.72f, 0.1f, 0.95f};
    return {0.25f, 0.9f, 0.35f, 0.95f};
}

void GuideLines::start() {
    setOn(settings::aidOn(settings::Aid::GuideLines));
    refresh();
}

void GuideLines::update() { refresh(); }

void GuideLines::setOn(bool on) {
    on_ = on;
    if (!on_) hide();
}

void GuideLines::hide() {
    if (left) left->clear();
    if (right) right->clear();
}

void GuideLines::refresh() {
    CarController* car = VehicleRegistry::activePlayerVehicle();
    const DrivingRun* run = DrivingRun::ofStoredMode();
    // Nothing to guide while the run is over or a cut-scene holds the car.
    const bool guiding = !run || (run->driving() && !run->holding(DrivingRun::Hold::CutScene));
    if (!on_ || !car || !guiding || !left || !right) return hide();
    const auto* body = car->object().getComponent<RigidBody>();
    const PhysicsWorld& world = PhysicsWorld::of(object().engine());
    const CarFootprint f = footprintOf(*car);
    const Transform& t = car->transform();
    const bool reverse = car->reversing();
    const float travel = reverse ? -length : length;
    const CarPathShape shape{car->wheelbase, car->steerAngle()};
    // Every ray below runs within the path's length (and the ground probe's depth) of
    // the car's box, with a metre to spare.
    const RayArea area = world.rayArea(t.transformPoint(f.centre), f.half.length() + length + kProbeDown + 1, body);

    // How far the car can go: its leading corners swept along the path at bumper height.
    clearance_ = length;
    const float y = f.bottom() + kBumperHeight;
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 corner{f.centre.x + side * f.half.x, y, reverse ? f.rear() : f.front()};
        const auto path = pathOf(shape, corner, travel, segments);
        for (int i = 0; i + 1 < static_cast<int>(path.size()); ++i) {
            const Vec3 a = t.transformPoint(path[i]), b = t.transformPoint(path[i + 1]);
            if (auto hit = world.raycast(area, a, b); hit && hit->normal.dot(Vec3::up()) < 0.7f) {
                const float step = length / segments;
                clearance_ = std::min(clearance_, step * i + hit->distance);
                break;
            }
        }
    }

    const Color colour = colourFor(clearance_);
    const int shown = std::max(1, static_cast<int>(std::ceil(clearance_ / length * segments)));
    const float axle = (reverse ? -1.0f : 1.0f) * car->wheelbase / 2;
    for (LineRibbon* band : {left, right}) {
        const float side = band == left ? -1.0f : 1.0f;
        const Vec3 wheel{side * car->track / 2, 0, axle};
        const auto path = pathOf(shape, wheel, travel * shown / segments, shown);
        std::vector<RibbonPoint> points;
        points.reserve(path.size());
        for (std::size_t i = 0; i < path.size(); ++i) {
            Vec3 at = t.transformPoint(path[i]);
            const Vec3 up = Vec3::up();
            if (auto ground = world.raycast(area, at + up * kProbeUp, at - up * kProbeDown)) {
                at = ground->point + up * kLift;
            }
            Color c = colour;
            c.a *= lerp(1.0f, kFarAlpha, static_cast<float>(i) / segments);
            points.push_back({at, c});
        }
        band->setPoints(std::move(points));
    }
}
