#include "game/scenes/PlayerCarBuilder.h"

#include "engine/graphics/ProceduralModels.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/DrivingBehavior.h"
#include "game/scenes/SceneShapes.h"

using engine::Vec3;
using namespace scene_shapes;

namespace {

engine::CarShape modelShape(const content::CarShape& s) {
    engine::CarShape m;
    m.length = s.length;
    m.width = s.width;
    m.bodyHeight = s.height;
    m.cabinLength = s.cabinLength;
    m.cabinHeight = s.cabinHeight;
    m.cabinOffset = s.cabinOffset;
    m.cabinTaper = s.cabinLength > 0 ? (s.cabinLength - s.roofLength) / (2 * s.cabinLength) : 0;
    m.wheelbase = s.wheelbase;
    m.track = s.track;
    m.wheelRadius = s.wheelRadius;
    return m;
}

// A glowing chevron that floats over the car once it is parked.
void parkedSign(engine::Object& root, float height, const ScenePalette& palette) {
    engine::Object& sign = child(root, "ParkedSign", {0, height + 1.0f, 0});
    engine::Object& cone = child(sign, "Pointer");
    cone.transform().setLocalRotation(engine::Quat::axisAngle(Vec3::right(), engine::kPi));
    draw(cone, {engine::MeshKind::Cone, {0.6f, 0.7f, 0.6f}, 0, 12}, palette.parkedSign).castShadows = false;
    sign.setActive(false);
}

}  // namespace

float wheelMountHeight(const content::CarData& car) {
    return car.shape.wheelRadius + engine::DrivingBehavior::preset(0).suspensionTravel * 0.6f;
}

PlayerCar buildPlayerCar(engine::Engine& engine, const content::CarData& car, const ScenePalette& palette) {
    PlayerCar built;
    engine::Object& root = engine.create(car.name);
    root.tag = "Player";
    built.root = &root;
    const engine::CarShape shape = modelShape(car.shape);
    const float height = shape.groundClearance + shape.bodyHeight + shape.cabinHeight;
    parkedSign(root, height, palette);  // first child: shown on parking success

    auto paint = engine::makeMaterial(car.name + "_paint", car.color);
    auto parts = engine::buildCarModel(root, shape, paint);
    built.paint = paint;

    const float boxHeight = height - shape.groundClearance;
    solid(root, {shape.width, boxHeight, shape.length}, {0, shape.groundClearance + boxHeight / 2, 0});
    auto& body = root.addComponent<engine::RigidBody>(car.handling.mass);
    body.setSleepAllowed(false);
    body.setAngularDrag(0.1f);

    auto& controller = root.addComponent<engine::CarController>();
    controller.maxSpeed = car.handling.maxSpeed;
    controller.maxEngineTorque = car.handling.torque;
    controller.steerLock = car.handling.maxSteerAngle;
    controller.brakeTorque = car.handling.brakeTorque;
    controller.wheelbase = shape.wheelbase;
    controller.track = shape.track;
    controller.wheelRadius = shape.wheelRadius;
    controller.wheelMountHeight = wheelMountHeight(car);
    for (int i = 0; i < 4; ++i) controller.setWheelObject(i, parts.wheels[i]);
    built.controller = &controller;
    return built;
}
