#pragma once
// A flat lot 2 km long and a compact car (1.7 x 4.0 m, 1200 kg) standing on it.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleSettings.h"
#include "tests/support/EngineFixture.h"

namespace vehicle_test {

using namespace engine;

class CarFixture : public testing_support::EngineFixture {
protected:
    static constexpr Vec3 kCarSize{1.7f, 0.6f, 4.0f};

    Object& lot(Quat tilt = {}) {
        Object& o = engine().create("Lot");
        o.transform().setRotation(tilt);
        o.transform().setPosition(tilt.rotate({0, -0.5f, 0}));
        o.addComponent<BoxCollider>(Vec3{400, 1, 2000});
        return o;
    }
    CarController& car(Vec3 position = {0, 0.75f, 0}, Quat rotation = {}) {
        Object& o = engine().create("PlayerCar");
        o.tag = "Player";
        o.transform().setPose(position, rotation);
        o.addComponent<BoxCollider>(kCarSize);
        o.addComponent<RigidBody>(1200.0f);
        auto& c = o.addComponent<CarController>();
        c.wheelMountHeight = -0.1f;
        return c;
    }
    // In a fresh world: a settled car on the flat lot driving with handling preset `preset`.
    CarController& carWith(int preset) {
        fresh();
        lot();
        VehicleSettings::current().overrideBehavior = true;
        VehicleSettings::current().behaviorIndex = preset;
        CarController& cc = car();
        advance(0.5);
        return cc;
    }
    // A fresh engine, for tables of cases that each need their own world.
    void fresh() {
        TearDown();
        SetUp();
    }
    Vec3 where(const CarController& c) const { return c.transform().position(); }
    // Holds the inputs for `seconds`, calling `each` after every frame.
    void drive(CarController& c, double seconds, float throttle, float steer = 0, float brake = 0,
               const std::function<void()>& each = {}) {
        c.setThrottleInput(throttle);
        c.setSteerInput(steer);
        c.setBrakeInput(brake);
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i) {
            frames(1);
            if (each) each();
        }
    }
};

}  // namespace vehicle_test
