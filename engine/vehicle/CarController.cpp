/*
 * Turns pedal and steering inputs into wheel forces on a Bullet raycast vehicle and reads the
 * wheel poses back for drawing. The setters only store clamped values; beforeStep uses them inside
 * the physics step, and afterStep follows once the vehicle has updated. ensureRig, called on
 * enable and on each fixed update, builds a new rig when the body has a different Bullet object,
 * so rig_ can be null or stale in between. lateUpdate copies the poses that afterStep left in
 * wheels_ to the wheel objects.
 */
#include "engine/vehicle/CarController.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/CarRig.h"
#include "engine/vehicle/VehicleRegistry.h"
#include "engine/vehicle/VehicleSettings.h"

namespace engine {

namespace {

constexpr float kFinalDrive = 1.6f;
constexpr float kStandstill = 0.4f;       // m/s below which the car counts as stopped
constexpr float kRollingResistance = 0.02f;  // share of the car's weight, without drive
constexpr float kGravity = 9.81f;
constexpr int kFrontLeft = 0, kFrontRight = 1, kRearLeft = 2, kRearRight = 3;

// Lands on the target instead of overshooting: 10 towards 12 with a step of 5 gives 12. The step
// must not be negative.
float moveTowards(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace

// Defined here because the header only forward-declares CarRig, and unique_ptr needs the full type
// to delete it.
CarController::CarController() = default;
CarController::~CarController() = default;

void CarController::setSteerInput(float steer) { steer_ = std::clamp(steer, -1.0f, 1.0f); }
void CarController::setThrottleInput(float throttle) { throttle_ = clamp01(throttle); }
void CarController::setBrakeInput(float brake) { brake_ = clamp01(brake); }
void CarController::setHandbrakeInput(float handbrake) { handbrake_ = clamp01(handbrake); }

RigidBody* CarController::body() const { return object().getComponent<RigidBody>(); }

const DrivingBehavior& CarController::activeBehavior() const {
    auto& settings = VehicleSettings::of(object().engine());
    return settings.overrideBehavior ? DrivingBehavior::preset(settings.behaviorIndex) : behavior;
}

// With a 38 degree lock narrowing to 12 at 80 km/h, 40 km/h gives 25 degrees; a steerLock of 20
// would then cut that to 20.
float CarController::steerLockAt(float kmh) const {
    const DrivingBehavior& b = activeBehavior();
    const float lock = lerp(b.maxSteerAngle, b.highSpeedSteerAngle, clamp01(kmh / b.highSpeedKmh));
    return steerLock > 0 ? std::min(lock, steerLock) : lock;
}

Vec3 CarController::movement() const {
    // The velocity the last step moved the car with; the current one already holds
    // the wheels' answer to the next step's gravity.
    if (rigOnBody()) return fromBt(rig_->chassis().getInterpolationLinearVelocity());
    RigidBody* rb = body();
    return rb ? rb->velocity() : Vec3{};
}

bool CarController::rigOnBody() const {
    // The rig outlives its chassis when the body leaves the world (disabled, rebuilt)
    // until the next step re-rigs it; until then it must not be read.
    RigidBody* rb = body();
    // The chassis is compared by address and not read through, which lets this test run on a stale
    // rig.
    return rig_ && rb && rb->bullet() == &rig_->chassis();
}

float CarController::currentSpeed() const {
    Vec3 v = movement();
    Vec3 up = transform().up();
    // Motion along the car's own up axis is removed first: 10 m/s over the ground with 2 m/s of
    // bounce reads 36 km/h.
    return (v - up * v.dot(up)).length() * 3.6f;
}

float CarController::forwardSpeed() const {
    return movement().dot(transform().forward()) * 3.6f;
}

void CarController::setCurrentSpeed(float kmh) {
    RigidBody* rb = body();
    if (!rb) return;
    const Vec3 velocity = transform().forward() * (kmh / 3.6f);
    rb->setVelocity(velocity);
    if (kmh == 0) rb->setAngularVelocity({});
    // movement() reads this interpolation velocity, so without the write currentSpeed would report
    // the old speed until the next step.
    if (rigOnBody()) rig_->chassis().setInterpolationLinearVelocity(toBt(velocity));
}

void CarController::setWheelObject(int index, Object* wheel) {
    if (index < 0 || index >= 4) return;
    // A weak handle lets lateUpdate skip a wheel object that has been destroyed; passing null
    // empties the slot.
    wheelObjects_[static_cast<std::size_t>(index)] = wheel ? wheel->weak() : Weak<Object>{};
}

void CarController::onEnable() {
    ensureRig();
    if (playerVehicle) VehicleRegistry::of(object().engine()).setActive(this);
}

void CarController::onDisable() {
    if (auto* registry = object().engine().system<VehicleRegistry>()) registry->release(*this);
    // Disabled on a live object: the car stays on its wheels and holds its brakes.
    if (!object().activeInHierarchy() || object().isDestroyed()) dropRig();
}

void CarController::onDestroy() { dropRig(); }

void CarController::fixedUpdate() { ensureRig(); }

void CarController::ensureRig() {
    RigidBody* rb = body();
    if (!rb || !rb->isActiveAndEnabled()) return;
    auto& world = PhysicsWorld::of(object().engine());
    world.sync();
    btRigidBody* chassis = rb->bullet();
    // With the rig already on this chassis there is nothing to do, which makes the call cheap
    // enough for every fixed update.
    if (!chassis || (rig_ && &rig_->chassis() == chassis)) return;
    // Dropped before the new rig is built, so two vehicle actions never push the same car.
    dropRig();
    // Bullet does not integrate a sleeping body, so a car that dozed off at a standstill would not
    // answer the throttle.
    rb->setSleepAllowed(false);
    rig_ = std::make_unique<CarRig>(
        world, *chassis, [this](float dt) { return beforeStep(dt); },
        [this](float dt) { afterStep(dt); });
    const DrivingBehavior& b = activeBehavior();
    // The default layout gives mounts at 0.75 m to each side and 1.25 m fore and aft. Their order
    // must match kFrontLeft to kRearRight, and i < 2 below marks the front pair. Mounts and radius
    // stay fixed for the life of the rig, while beforeStep rewrites suspension and grip.
    const float x = track / 2, z = wheelbase / 2;
    const Vec3 mounts[4] = {{-x, wheelMountHeight, z}, {x, wheelMountHeight, z},
                            {-x, wheelMountHeight, -z}, {x, wheelMountHeight, -z}};
    for (int i = 0; i < 4; ++i) {
        rig_->vehicle().addWheel(toBt(mounts[i]), {0, -1, 0}, {-1, 0, 0}, b.suspensionTravel,
                                 wheelRadius, rig_->tuning(), i < 2);
    }
}

void CarController::dropRig() { rig_.reset(); }

// Returns newtons without a sign; beforeStep negates them for reverse. gear_ must already be a
// valid index. rpm_ is updated before the early return, so it also follows a coasting car.
float CarController::engineForce(float kmh, float drive) {
    const Gear& g = reversing_ ? reverseGear : gears[static_cast<std::size_t>(gear_)];
    // The floor of 1 km/h keeps the divisions below away from zero.
    const float gearTop = std::max(1.0f, std::min(g.maxSpeed, maxSpeed));
    rpm_ = minEngineRPM + (maxEngineRPM - minEngineRPM) * clamp01(kmh / gearTop);
    if (drive <= 0) return 0;
    const float spread = std::max(1.0f, maxEngineRPM - minEngineRPM);
    const float off = (rpm_ - maxEngineTorqueAtRPM) / spread;
    // The curve peaks at maxEngineTorqueAtRPM and never falls under half. With the default engine,
    // 6500 rpm gives off = 2500 / 5700 = 0.44 and about 271 Nm of the 300.
    const float torque = maxEngineTorque * std::clamp(1 - 0.5f * off * off, 0.5f, 1.0f);
    // Pulling fades out over the last few km/h below the gear's or the car's top speed.
    const float fade = clamp01((gearTop - kmh) / std::max(2.0f, 0.04f * gearTop));
    return torque * g.maxRatio * kFinalDrive / wheelRadius * drive * fade;
}

void CarController::steer(float target, float dt) {
    steerAngle_ = moveTowards(steerAngle_, target, activeBehavior().steerSpeed * dt);
    // Ackermann: the inner wheel turns tighter than the outer one.
    float inner = steerAngle_, outer = steerAngle_;
    // Close to straight ahead the turning radius runs to infinity, so both wheels just keep the
    // shared angle.
    if (std::abs(steerAngle_) > 0.01f) {
        // At 20 degrees with the default layout the radius is 6.87 m, giving about 22.2 degrees
        // inside and 18.2 outside. The 0.1 m floor below stops a very tight turn from putting the
        // centre beyond the inner wheel and flipping its angle.
        float radius = wheelbase / std::tan(std::abs(steerAngle_) * kDegToRad);
        inner = std::atan(wheelbase / std::max(0.1f, radius - track / 2)) / kDegToRad;
        outer = std::atan(wheelbase / (radius + track / 2)) / kDegToRad;
    }
    const bool right = steerAngle_ > 0;
    const float sign = right ? 1.0f : -1.0f;
    auto& v = rig_->vehicle();
    v.setSteeringValue(sign * (right ? outer : inner) * kDegToRad, kFrontLeft);
    v.setSteeringValue(sign * (right ? inner : outer) * kDegToRad, kFrontRight);
}

// Returning false makes the rig skip both the vehicle update and afterStep, so the wheel states
// keep their last values.
bool CarController::beforeStep(float dt) {
    RigidBody* rb = body();
    if (!rigOnBody() || rb->isKinematic()) {
        braking_ = false;
        return false;
    }
    if (gears.empty()) gears = defaultGearTable(maxSpeed);
    // The table is public and may have been swapped for a shorter one since the last step.
    gear_ = std::clamp(gear_, 0, static_cast<int>(gears.size()) - 1);

    const DrivingBehavior& b = activeBehavior();
    const bool live = isActiveAndEnabled();
    // A disabled controller reads as pedals released and handbrake fully on.
    float throttle = live ? throttle_ : 0, brake = live ? brake_ : 0;
    const float handbrake = live ? handbrake_ : 1;
    const float v = movement().dot(transform().forward());  // m/s, forward positive
    const float kmh = std::abs(v) * 3.6f;
    const bool stopped = std::abs(v) < kStandstill;

    // Direction: the lever, or the pedals at a standstill.
    if (brakeReverses) {
        // Each change of direction needs the other pedal released, so holding both leaves the
        // lever alone.
        if (stopped && brake > 0 && throttle == 0) lever_ = true;
        if (stopped && throttle > 0 && brake == 0) lever_ = false;
        // In reverse the pedals trade roles. Full throttle while rolling back at 2 m/s therefore
        // brakes, and once below kStandstill the lever flips and the same pedal drives forward.
        if (lever_) std::swap(throttle, brake);
    }
    reversing_ = lever_;
    float drive = throttle, stop = brake;
    // Driving against the car's motion brakes it first.
    if (drive > 0 && (reversing_ ? v > kStandstill : v < -kStandstill)) {
        stop = std::max(stop, drive);
        drive = 0;
    }
    // Downshifts wait for 85% of the upshift speed, so a gear left at 20 km/h returns only below
    // 17 and does not hunt around the threshold. The loops can cross several gears in one step, as
    // after setCurrentSpeed.
    if (!reversing_) {
        while (gear_ + 1 < static_cast<int>(gears.size()) &&
               kmh > gears[static_cast<std::size_t>(gear_)].targetSpeedForNextGear) {
            ++gear_;
        }
        while (gear_ > 0 && kmh < gears[static_cast<std::size_t>(gear_ - 1)].targetSpeedForNextGear * 0.85f) {
            --gear_;
        }
    }

    const float mass = rb->mass();
    // holding_ applies the brakes by itself and tells afterStep to cancel the slope. It stays out
    // of braking_, so a car merely standing still does not report braking.
    holding_ = drive == 0 && stopped;
    braking_ = live && (stop > 0 || handbrake > 0);
    const float force = engineForce(kmh, drive) * (reversing_ ? -1.0f : 1.0f);
    // Bullet takes brakes as an impulse per step, hence the dt: 13000 N over four wheels at 0.02 s
    // is 65 N s each.
    const float perWheelBrake = (brakeTorque > 0 ? brakeTorque / wheelRadius : b.brakeForce / 4) * dt;
    const float rolling = kRollingResistance * mass * kGravity / 4 * dt;
    auto& vehicle = rig_->vehicle();
    for (int i = 0; i < 4; ++i) {
        btWheelInfo& w = vehicle.getWheelInfo(i);
        const bool rear = i >= kRearLeft;
        // Written every step so that a changed preset or edited behavior takes effect without a
        // new rig.
        w.m_suspensionStiffness = b.suspensionStiffness;
        w.m_wheelsDampingRelaxation = b.suspensionDamping;
        w.m_wheelsDampingCompression = b.suspensionDamping * 0.8f;
        w.m_suspensionRestLength1 = b.suspensionTravel;
        w.m_maxSuspensionTravelCm = b.suspensionTravel * 100;
        // Lets each spring carry up to three times the car's weight before its force is clipped.
        w.m_maxSuspensionForce = mass * kGravity * 3;
        w.m_rollInfluence = b.rollInfluence;
        // Rear grip falls with the handbrake's travel: half pulled, 2.6 and 1.4 give 2.0.
        w.m_frictionSlip = rear ? lerp(b.rearGrip, b.handbrakeRearGrip, handbrake) : b.frontGrip;
        float brakeImpulse = holding_ ? perWheelBrake : stop * perWheelBrake;
        // Rolling resistance is a minimum, not an addition, so it slows a coasting car but adds
        // nothing to firm braking.
        if (drive == 0) brakeImpulse = std::max(brakeImpulse, rolling);
        if (rear) brakeImpulse += b.handbrakeForce / 2 * handbrake * dt;
        vehicle.setBrake(brakeImpulse, i);
        // Bullet ignores a wheel's brake while that wheel has engine force, so any handbrake cuts
        // the drive to let it bite.
        vehicle.applyEngineForce(rear && handbrake == 0 ? force / 2 : 0, i);
    }
    steer(live ? steer_ * steerLockAt(kmh) : 0, dt);
    return true;
}

void CarController::afterStep(float dt) {
    btRigidBody& chassis = rig_->chassis();
    auto& vehicle = rig_->vehicle();
    // Speed cap, in the plane of the car (bouncing on the springs is not speed).
    const btVector3 velocity = chassis.getLinearVelocity();
    const btVector3 up = chassis.getWorldTransform().getBasis().getColumn(1);
    const btVector3 bounce = up * velocity.dot(up);
    btVector3 flat = velocity - bounce;
    const float cap = (reversing_ ? std::min(reverseGear.maxSpeed, maxSpeed) : maxSpeed) / 3.6f;
    // Only the flat part is scaled: 15 m/s under a 50 km/h cap (13.9 m/s) shrinks by 0.926 and the
    // bounce is kept.
    if (flat.length() > cap) chassis.setLinearVelocity(flat * (cap / flat.length()) + bounce);
    // Holding on a slope: cancel in advance the pull of gravity along the ground, which
    // the next step adds before the wheels can answer it.
    int grounded = 0;
    btVector3 normal(0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        const btWheelInfo& w = vehicle.getWheelInfo(i);
        if (!w.m_raycastInfo.m_isInContact) continue;
        ++grounded;
        normal += w.m_raycastInfo.m_contactNormalWS;
    }
    // Three contacts give a dependable ground plane; a car on fewer wheels is left to tip or fall.
    if (holding_ && grounded >= 3) {
        normal.normalize();
        btVector3 g = chassis.getGravity();
        btVector3 along = g - normal * g.dot(normal);
        // On a 10 degree slope gravity pulls along the ground at 1.7 m/s², so 1200 kg at 0.02 s
        // needs about 41 N s uphill.
        chassis.applyCentralImpulse(-along * (1 / chassis.getInvMass()) * dt);
    }
    for (int i = 0; i < 4; ++i) {
        auto& state = wheels_[static_cast<std::size_t>(i)];
        const btWheelInfo& w = vehicle.getWheelInfo(i);
        // Must be read before updateWheelTransform, which clears Bullet's contact flag; the other
        // way round every wheel would seem airborne.
        state.grounded = w.m_raycastInfo.m_isInContact;
        // Refreshes m_worldTransform for the reads below, taking the chassis pose from its motion
        // state if it has one.
        vehicle.updateWheelTransform(i, true);
        state.position = fromBt(w.m_worldTransform.getOrigin());
        state.rotation = fromBt(w.m_worldTransform.getRotation());
        state.steerAngle = static_cast<float>(w.m_steering) / kDegToRad;
        state.spinAngle = static_cast<float>(w.m_rotation);
    }
}

void CarController::lateUpdate() {
    for (std::size_t i = 0; i < 4; ++i) {
        if (Object* wheel = wheelObjects_[i].get()) {
            wheel->transform().setPose(wheels_[i].position, wheels_[i].rotation);
        }
    }
}

}  // namespace engine
