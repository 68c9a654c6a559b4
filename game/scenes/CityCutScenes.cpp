#include "game/scenes/CityCutScenes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LightFlicker.h"
#include "engine/graphics/ParticleEmitter.h"
#include "game/scenes/SceneShapes.h"

using engine::Keyframe;
using engine::MaterialRef;
using engine::MeshKind;
using engine::Object;
using engine::ParticleEmitter;
using engine::Quat;
using engine::Vec3;
using namespace scene_shapes;

namespace {

// The town's facade tile: a window bay 3.5 m wide on each 3.2 m storey, its glass
// 1.6 m square with its middle 1.7 m above the storey's floor.
constexpr float kBay = 3.5f, kStorey = 3.2f, kWindow = 1.6f, kWindowMiddle = 1.7f;
// The level 7 camera: ahead of the car, across the lane from the man, at eye height of
// someone on a step, with the car's nose this far before the zone when it freezes.
constexpr float kCarHalfLength = 2.3f;
constexpr float kTaxiCameraAhead = 7.5f, kTaxiCameraAside = 2.2f, kTaxiCameraHeight = 2.3f,
                kTaxiCameraFov = 50.0f;
// The fire camera's flight: clear of the rooftops round the building, a third of a turn
// from a little before the street's side to well past it (further round on that side
// the neighbours' roofs hide the fire), its look leaning from the roof towards the street.
constexpr float kFlightClearance = 11.0f, kFlightAbove = 9.0f, kFlightDegrees = 120.0f,
                kFlightLead = 35.0f, kFlightLookStreet = 0.4f, kFlightFov = 60.0f;

float degrees(float radians) {
    return radians / engine::kDegToRad;
}

// Pitch (down positive) and yaw, in degrees, of a look from `from` to `at`.
Vec3 lookAngles(Vec3 from, Vec3 at) {
    const Vec3 d = at - from;
    return {degrees(std::atan2(-d.y, std::hypot(d.x, d.z))), degrees(std::atan2(d.x, d.z)), 0};
}

engine::Camera& cutSceneCamera(Object& levelRoot, const char* name, float fieldOfView) {
    Object& o = levelRoot.createChild(name);
    auto& camera = o.addComponent<engine::Camera>();
    camera.depth = kCutSceneCameraDepth;
    camera.fieldOfView = fieldOfView;
    o.setActive(false);
    return camera;
}

MaterialRef glow(const char* name, engine::Color color, float glow, bool transparent = false) {
    auto m = engine::makeMaterial(name, color);
    m->emissive = {color.r * glow, color.g * glow, color.b * glow, 1};
    m->transparent = transparent;
    return m;
}

ParticleEmitter& flames(Object& parent, const std::string& name, Vec3 at, float radius, int count,
                        float life) {
    auto& e = child(parent, name, at).addComponent<ParticleEmitter>();
    e.kind = ParticleEmitter::Kind::Fire;
    e.radius = radius;
    e.count = count;
    e.duration = life;
    return e;
}

// One side of a building in its own frame: the outward normal, the way its texture runs
// (left to right as seen from outside, where the facade's first bay starts) and its width.
struct Face {
    Vec3 normal, right;
    float width;
};

Face faceTowards(const content::Box& building, Vec3 street) {
    const Vec3 local = Quat::yawDegrees(building.yaw).inverse().rotate(street - building.pos);
    const Vec3 s = building.size;
    const bool alongX = std::abs(local.x) / s.x > std::abs(local.z) / s.z;
    const Vec3 n =
        alongX ? Vec3{local.x > 0 ? 1.0f : -1.0f, 0, 0} : Vec3{0, 0, local.z > 0 ? 1.0f : -1.0f};
    return {n, {-n.z, 0, n.x}, alongX ? s.z : s.x};
}

}  // namespace

engine::Camera& buildTaxiCallCamera(Object& levelRoot, const content::Box& midpoint,
                                    const Object& man) {
    engine::Camera& camera = cutSceneCamera(levelRoot, "TaxiCallCamera", kTaxiCameraFov);
    const Quat heading = Quat::yawDegrees(midpoint.yaw);
    const Vec3 forward = heading.rotate(Vec3::forward()), right = heading.rotate(Vec3::right());
    const Vec3 car = midpoint.pos - forward * (midpoint.size.z / 2 + kCarHalfLength);
    const Vec3 standing = man.transform().position();
    const float side = (standing - midpoint.pos).dot(right) >= 0 ? 1.0f : -1.0f;
    const Vec3 at = car + forward * kTaxiCameraAhead - right * (side * kTaxiCameraAside) +
                    Vec3{0, kTaxiCameraHeight, 0};
    const Vec3 between = (car + standing) * 0.5f + Vec3{0, 0.9f, 0};
    const Vec3 look = lookAngles(at, between);
    camera.transform().setPose(
        at, Quat::euler(look.x * engine::kDegToRad, look.y * engine::kDegToRad, 0));
    return camera;
}

Object& buildFire(Object& levelRoot, const content::Box& building, Vec3 street) {
    const Vec3 s = building.size;
    Object& fire = levelRoot.createChild("Fire");
    fire.transform().setPose(building.pos + Vec3{0, s.y / 2, 0}, Quat::yawDegrees(building.yaw));
    const Face face = faceTowards(building, street);
    const float depth = std::abs(face.normal.x) > 0 ? s.x : s.z;
    const Vec3 wall = face.normal * (depth / 2);
    const Vec3 left = wall - face.right * (face.width / 2);

    // The upper windows nearest the street burn, their walls blackened above them.
    const auto window = glow("fire_window", {1.0f, 0.55f, 0.15f, 1}, 1.2f);
    const auto soot = glow("fire_soot", {0.08f, 0.07f, 0.07f, 0.7f}, 0, true);
    const int bays = std::max(1, static_cast<int>(face.width / kBay));
    const int floors = std::max(1, static_cast<int>(s.y / kStorey));
    const Vec3 toStreet = Quat::yawDegrees(building.yaw).inverse().rotate(street - building.pos);
    const float across = (toStreet - left).dot(face.right);
    const int middle = std::clamp(static_cast<int>(across / kBay), 1, std::max(1, bays - 2));
    const bool alongX = std::abs(face.normal.x) > 0;
    const Vec3 pane = alongX ? Vec3{0.05f, kWindow, kWindow} : Vec3{kWindow, kWindow, 0.05f};
    const Vec3 band =
        alongX ? Vec3{0.05f, 0.9f, kWindow + 0.4f} : Vec3{kWindow + 0.4f, 0.9f, 0.05f};
    int n = 0;
    for (int floor = std::max(0, floors - 2); floor < floors; ++floor) {
        const int first = floor == floors - 1 ? middle - 1 : middle;
        for (int bay = std::max(0, first); bay <= std::min(bays - 1, middle + 1); ++bay) {
            const float y = -s.y / 2 + kStorey * static_cast<float>(floor) + kWindowMiddle;
            const Vec3 at =
                left + face.right * (kBay * (static_cast<float>(bay) + 0.5f)) + Vec3{0, y, 0};
            const std::string name = "Window" + std::to_string(++n);
            draw(child(fire, name, at + face.normal * 0.03f), {MeshKind::Box, pane}, window)
                .castShadows = false;
            draw(child(fire, name + "Soot",
                       at + face.normal * 0.04f + Vec3{0, kWindow / 2 + 0.5f, 0}),
                 {MeshKind::Box, band}, soot)
                .castShadows = false;
            flames(fire, name + "Flames", at + face.normal * 0.5f + Vec3{0, kWindow / 2 - 0.2f, 0},
                   0.6f, 28, 0.9f);
        }
    }
    // The roof ablaze, and its smoke.
    const float roof = std::min(s.x, s.z);
    flames(fire, "RoofFlames", {0, s.y / 2 + 0.4f, 0}, roof * 0.32f, 140, 1.3f);
    auto& smoke = child(fire, "Smoke", {0, s.y / 2 + 2.5f, 0}).addComponent<ParticleEmitter>();
    smoke.kind = ParticleEmitter::Kind::Smoke;
    smoke.radius = roof * 0.2f;
    smoke.count = 45;
    smoke.duration = 6;

    Object& lamp = child(fire, "FireLight", wall + face.normal * 4.0f + Vec3{0, s.y * 0.15f, 0});
    auto& light = lamp.addComponent<engine::Light>();
    light.type = engine::Light::Type::Point;
    light.color = {1.0f, 0.55f, 0.22f, 1};
    light.range = 18;
    light.shadows = false;
    auto& flicker = lamp.addComponent<engine::LightFlicker>();
    flicker.intensity = 2.5f;
    flicker.amount = 0.3f;
    return fire;
}

engine::Camera& buildFireCamera(Object& levelRoot, const content::Box& building, Vec3 street) {
    engine::Camera& camera = cutSceneCamera(levelRoot, "FireCamera", kFlightFov);
    const Vec3 s = building.size;
    const Vec3 centre = building.pos;
    // Leaning towards the street keeps the car below the burning side in frame.
    const Vec3 target =
        (centre + Vec3{0, s.y * 0.75f, 0}) * (1 - kFlightLookStreet) + street * kFlightLookStreet;
    const float radius = std::hypot(s.x, s.z) / 2 + kFlightClearance;
    const float height = s.y + kFlightAbove;
    const float towardsStreet = degrees(std::atan2(street.x - centre.x, street.z - centre.z));
    std::vector<Keyframe<Vec3>> positions, rotations;
    constexpr int kKeys = 13;
    for (int k = 0; k < kKeys; ++k) {
        const float u = static_cast<float>(k) / (kKeys - 1);
        const float angle = (towardsStreet - kFlightLead + kFlightDegrees * u) * engine::kDegToRad;
        const Vec3 at = centre + Vec3{std::sin(angle) * radius, height, std::cos(angle) * radius};
        Vec3 look = lookAngles(at, target);
        // Keep the heading continuous from key to key: the angles are blended one by one.
        if (!rotations.empty())
            look.y += 360 * std::round((rotations.back().value.y - look.y) / 360);
        positions.push_back({u * kFireFlightSeconds, at});
        rotations.push_back({u * kFireFlightSeconds, look});
    }
    auto clip = std::make_shared<engine::AnimationClip>("FlyRoundTheFire");
    clip->position("", positions).rotation("", rotations);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->state("Fly", clip);
    auto& animator = camera.object().addComponent<engine::Animator>();
    animator.controller = controller;
    animator.setEnabled(false);  // the cut-scene starts the flight
    // Until then the camera waits at the start of its path.
    camera.transform().setPose(positions.front().value,
                               Quat::euler(rotations.front().value.x * engine::kDegToRad,
                                           rotations.front().value.y * engine::kDegToRad, 0));
    return camera;
}
