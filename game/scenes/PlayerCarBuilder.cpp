/*
 * Assembles a drivable car from its data: the sign, the visible model, the collision box and body,
 * the controller, the lamps and the dust. carModelShape() first turns the data into the engine's
 * shape, and buildPlayerCar() takes the model, the box and the controller's wheel layout from that
 * one shape, so what is seen and what is simulated agree. The sign and the dust start inactive,
 * for other code to switch on.
 */
#include "game/scenes/PlayerCarBuilder.h"

#include "engine/graphics/ParticleEmitter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/CarLamps.h"
#include "engine/vehicle/DrivingBehavior.h"
#include "engine/vehicle/SkidDust.h"
#include "game/scenes/SceneShapes.h"

using engine::Vec3;
using namespace scene_shapes;

namespace {

// A glowing chevron that floats over the car once it is parked.
void parkedSign(engine::Object& root, float height, const ScenePalette& palette) {
    engine::Object& sign = child(root, "ParkedSign", {0, height + 1.0f, 0});
    engine::Object& cone = child(sign, "Pointer");
    // Half a turn about the right axis stands the cone on its head, so it points down at the car.
    cone.transform().setLocalRotation(engine::Quat::axisAngle(Vec3::right(), engine::kPi));
    draw(cone, {engine::MeshKind::Cone, {0.6f, 0.7f, 0.6f}, 0, 12}, palette.parkedSign)
        .castShadows = false;
    sign.setActive(false);
}

// Dust behind the rear wheels, raised while the handbrake slides the car.
void skidDust(engine::Object& root, const engine::CarShape& shape) {
    auto& dust = root.addComponent<engine::SkidDust>();
    // Index 0 is the left puff, at negative x, and 1 the right. Each sits one wheel radius behind
    // the rear axle: with a wheelbase of 2.6 and a radius of 0.3, z is -1.3 - 0.3 = -1.6.
    for (std::size_t i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        engine::Object& puff =
            child(root, i == 0 ? "DustRL" : "DustRR",
                  {side * shape.track / 2, 0.15f, -shape.wheelbase / 2 - shape.wheelRadius});
        auto& fx = puff.addComponent<engine::ParticleEmitter>();
        fx.kind = engine::ParticleEmitter::Kind::Dust;
        fx.count = 34;  // about 24 a second
        fx.duration = 1.4f;
        fx.radius = 1.4f;
        puff.setActive(false);
        dust.puffs[i] = &puff;
    }
}

}  // namespace

engine::CarShape carModelShape(const content::CarShape& s) {
    // Fields not set below, such as groundClearance, keep the engine's defaults, and
    // buildPlayerCar() relies on that one for the car's height.
    engine::CarShape m;
    m.length = s.length;
    m.width = s.width;
    m.bodyHeight = s.height;
    m.noseDrop = s.noseDrop;
    m.tailDrop = s.tailDrop;
    m.spoiler = s.spoiler;
    m.cabinLength = s.cabinLength;
    m.cabinHeight = s.cabinHeight;
    m.cabinOffset = s.cabinOffset;
    m.roofLength = s.roofLength;
    m.roofShift = s.roofShift;
    m.wheelbase = s.wheelbase;
    m.track = s.track;
    m.wheelRadius = s.wheelRadius;
    m.spokes = s.spokes;
    return m;
}

float wheelMountHeight(const content::CarData& car) {
    // The wheel's centre hangs 0.6 of the suspension travel below its mount. With a radius of 0.3
    // and a travel of 0.2 the mount is at 0.42, so the centre is at 0.3 and the tyre meets the
    // ground. The travel comes from driving preset 0.
    return car.shape.wheelRadius + engine::DrivingBehavior::preset(0).suspensionTravel * 0.6f;
}

PlayerCar buildPlayerCar(engine::Engine& engine, const content::CarData& car, const ScenePalette& palette) {
    PlayerCar built;
    engine::Object& root = engine.create(car.name);
    root.tag = "Player";
    built.root = &root;
    const engine::CarShape shape = carModelShape(car.shape);
    const float height = shape.groundClearance + shape.bodyHeight + shape.cabinHeight;
    parkedSign(root, height, palette);  // first child: shown on parking success

    auto paint = engine::makeMaterial(car.name + "_paint", car.color);
    auto parts = engine::buildCarModel(root, shape, paint, engine::CarUse::driven);
    built.paint = paint;

    // The box runs from the underside to the roof and leaves the clearance free. With a clearance
    // of 0.2 and a height of 1.4 it is 1.2 high and centred at 0.8, spanning 0.2 to 1.4.
    const float boxHeight = height - shape.groundClearance;
    solid(root, {shape.width, boxHeight, shape.length}, {0, shape.groundClearance + boxHeight / 2, 0});
    auto& body = root.addComponent<engine::RigidBody>(car.handling.mass);
    // Keeps the body in the simulation even while the car stands still.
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
    // The model's wheel order must match the controller's, or a wheel object would follow the
    // wrong corner.
    for (int i = 0; i < 4; ++i) controller.setWheelObject(i, parts.wheels[i]);
    root.addComponent<engine::CarLamps>().lamps = parts.lamps;
    skidDust(root, shape);
    built.controller = &controller;
    return built;
}
