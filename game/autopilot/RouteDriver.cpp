/*
 * Cuts a level's route into legs and drives a car along them by setting two input axes each frame.
 * In step, locate finds how far along the leg the car is, pointAt picks a point ahead,
 * steerTowards turns that into a steering value and pedal holds the target speed. Each leg passes
 * through Driving, Stopping and Waiting before beginLeg prepares the next. The arc lengths built
 * by beginLeg must match the current leg, since locate and pointAt both index them alongside its
 * points.
 */
#include "game/autopilot/RouteDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace autopilot {

namespace {

using engine::Vec2;

constexpr float kCruise = 3.0f;   // m/s
constexpr float kSlow = 1.5f;
constexpr float kReverse = 1.2f;
constexpr float kDecel = 0.6f;    // planned braking, m/s²
constexpr float kEndReach = 0.04f;
constexpr float kSafeBrake = 0.5f;  // below this the pedals could change direction: let the hold stop the car
constexpr float kStill = 0.05f;
constexpr float kSettle = 0.25f;    // seconds still before a leg counts as ended
constexpr float kStopWait = 0.3f;
constexpr float kBarrierMargin = 0.8f;
// Steering speed (degrees a second) the leg speeds are set for; a car that steers
// slower is driven slower in proportion, so that its wheels keep up with the route.
constexpr float kNimbleSteerSpeed = 160;

float length(Vec2 v) { return std::hypot(v.x, v.y); }
// Yaw is measured from +Z towards +X, so (1, 0) gives a quarter turn, not zero.
float yawOf(Vec2 v) { return std::atan2(v.x, v.y); }
float wrap(float a) {
    while (a > engine::kPi) a -= 2 * engine::kPi;
    while (a < -engine::kPi) a += 2 * engine::kPi;
    return a;
}

float speedOf(content::Drive d) {
    switch (d) {
        case content::Drive::slow: return kSlow;
        case content::Drive::reverse: return kReverse;
        default: return kCruise;
    }
}

// With a yaw of 90 degrees, a point 2 m towards +X from the centre has across 0 and along 2, so it
// is tested against the box's length, size.z.
bool inside(const content::Box& box, Vec2 p) {
    const float c = std::cos(box.yaw * engine::kDegToRad), s = std::sin(box.yaw * engine::kDegToRad);
    const float dx = p.x - box.pos.x, dz = p.y - box.pos.z;
    // Into the box's frame: yaw turns +Z towards +X.
    const float across = dx * c - dz * s, along = dx * s + dz * c;
    return std::abs(across) <= box.size.x / 2 && std::abs(along) <= box.size.z / 2;
}

// How long the car stands at a "stop" waypoint at `p`.
float standingTime(const content::LevelData& level, const std::vector<StandingZone>& standing, Vec2 p) {
    // Barriers are tried first, so where zones overlap the barrier's time wins. An arm that opens
    // in 2 s gives a wait of 2.8 s.
    for (const auto& b : level.barriers) {
        if (inside(content::waitZone(b), p)) return b.openSeconds + kBarrierMargin;
    }
    for (const auto& s : standing) {
        if (inside(s.zone, p)) return s.seconds + kBarrierMargin;
    }
    return kStopWait;
}

}  // namespace

// The route must have at least one waypoint, as its front is read unchecked; a route of just one
// gives no legs. A waypoint's drive describes the stretch that leads to it.
std::vector<Leg> legsOf(const content::LevelData& level, const std::vector<StandingZone>& standing) {
    const auto& r = level.route;
    std::vector<Leg> legs;
    Leg leg;
    leg.points.push_back({r.front().x, r.front().z});
    for (std::size_t i = 1; i < r.size(); ++i) {
        const bool reverse = r[i].drive == content::Drive::reverse;
        leg.reverse = reverse;
        leg.points.push_back({r[i].x, r[i].z});
        // The fastest waypoint sets the speed of the whole leg: one at 1.5 and one at 3.0 give
        // 3.0.
        leg.speed = std::max(leg.speed, speedOf(r[i].drive));
        const bool last = i + 1 == r.size();
        const bool turnsAround = !last && (r[i + 1].drive == content::Drive::reverse) != reverse;
        if (r[i].drive == content::Drive::stop || last || turnsAround) {
            leg.waitAfter = r[i].drive == content::Drive::stop ? standingTime(level, standing, leg.points.back()) : kStopWait;
            legs.push_back(leg);
            leg = Leg{};
            // The next leg starts from the point where this one ended, so the path has no gap.
            leg.points.push_back({r[i].x, r[i].z});
        }
    }
    return legs;
}

// The car and the input are kept by reference and must outlive the driver.
RouteDriver::RouteDriver(std::vector<Leg> legs, engine::CarController& car, engine::Input& input)
    : legs_(std::move(legs)), car_(car), input_(input) {
    beginLeg();
}

void RouteDriver::beginLeg() {
    // Entry i is the distance from the leg's start to point i: points (0,0), (3,0), (3,4) give 0,
    // 3, 7.
    lengths_.assign(1, 0);
    if (leg_ >= legs_.size()) return;
    const auto& pts = legs_[leg_].points;
    for (std::size_t i = 1; i < pts.size(); ++i) lengths_.push_back(lengths_.back() + length(pts[i] - pts[i - 1]));
    phase_ = Phase::Driving;
    stillFor_ = waited_ = 0;
}

// Projects the position onto each segment and keeps the nearest; on a tie the earlier one stays.
// With lengths 0, 3, 7 and the car at (3,5), t on the last segment is 1.25, so along is 8 and
// remaining is -1.
RouteDriver::Progress RouteDriver::locate(Vec2 p) const {
    const auto& pts = legs_[leg_].points;
    Progress best{0, lengths_.back(), 1e9f};
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const Vec2 a = pts[i - 1], d = pts[i] - a;
        const float len2 = d.x * d.x + d.y * d.y;
        // Two equal waypoints in a row make a segment of no length; t is then 0 instead of a
        // division by zero.
        float t = len2 > 0 ? ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2 : 0;
        // The last segment goes on past its end, so an overshoot reads as negative remaining.
        t = std::max(0.0f, i + 1 == pts.size() ? t : std::min(t, 1.0f));
        const Vec2 q = a + d * t;
        const float off = length(p - q);
        if (off < best.offset) {
            best.offset = off;
            best.along = lengths_[i - 1] + t * std::sqrt(len2);
        }
    }
    best.remaining = lengths_.back() - best.along;
    return best;
}

// The inverse of locate for points on the path. With lengths 0, 3, 7, an along of 5 lies halfway
// through the second segment. Going on past the end keeps the steering target ahead of the car as
// it nears the last point.
Vec2 RouteDriver::pointAt(float along) const {
    const auto& pts = legs_[leg_].points;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        if (along <= lengths_[i] || i + 1 == pts.size()) {
            const float seg = lengths_[i] - lengths_[i - 1];
            const float t = seg > 0 ? (along - lengths_[i - 1]) / seg : 0;
            return pts[i - 1] + (pts[i] - pts[i - 1]) * t;  // beyond the end: straight on
        }
    }
    return pts.back();
}

float RouteDriver::signedSpeed() const {
    // Dividing by 3.6 turns km/h into m/s: 10.8 becomes 3.
    const float forward = car_.forwardSpeed() / 3.6f;
    return legs_[leg_].reverse ? -forward : forward;
}

// Pure pursuit from the rear axle (the car's fixed axle, leading when reversing).
float RouteDriver::steerTowards(Vec2 target) const {
    const engine::Vec3 f = car_.transform().forward();
    const engine::Vec3 c = car_.transform().position();
    const Vec2 heading{f.x, f.z};
    const Vec2 rear = Vec2{c.x, c.z} - heading * (car_.wheelbase / 2);
    const bool reverse = legs_[leg_].reverse;
    const Vec2 motion = reverse ? heading * -1.0f : heading;
    const Vec2 toTarget = target - rear;
    // The floor keeps the division below bounded when the target is almost at the rear axle.
    const float distanceToTarget = std::max(0.5f, length(toTarget));
    const float alpha = wrap(yawOf(toTarget) - yawOf(motion));
    // With a wheelbase of 2.5 m and a target 2.5 m away at 30 degrees, this is atan(1), a wheel
    // angle of 45 degrees.
    float delta = std::atan(2 * car_.wheelbase * std::sin(alpha) / distanceToTarget) / engine::kDegToRad;
    // Rolling backwards, the same wheel angle swings the car's heading the other way.
    if (reverse) delta = -delta;
    // The axis is a share of the lock available at the present speed, so the angle is divided by
    // that lock and clamped.
    return std::clamp(delta / car_.steerLockAt(car_.currentSpeed()), -1.0f, 1.0f);
}

// The pedal axis for this leg's direction: +1 drives on, -1 brakes (mirrored in reverse).
float RouteDriver::pedal(float speed, float target) const {
    const float on = legs_[leg_].reverse ? -1.0f : 1.0f;
    // The gap between the two limits lets the car coast instead of flicking between pedals: for a
    // target of 3 it drives below 2.85 and brakes above 3.25.
    if (speed < target - 0.15f) return on;
    if (speed > target + 0.25f && speed > kSafeBrake) return -on;
    return 0;
}

void RouteDriver::wait() {
    input_.setAxis("Horizontal", 0);
    input_.setAxis("Vertical", 0);
}

bool RouteDriver::step(float dt) {
    if (leg_ >= legs_.size()) {
        wait();
        return false;
    }
    const Leg& leg = legs_[leg_];
    const engine::Vec3 c = car_.transform().position();
    const Progress at = locate({c.x, c.z});
    worstDeviation_ = std::max(worstDeviation_, at.offset);
    const float speed = signedSpeed();
    float steer = 0, vertical = 0;

    if (phase_ == Phase::Driving) {
        // Looks further ahead as speed grows, and further in reverse: 2.4 m at 3 m/s forwards,
        // 2.88 m at 1.2 m/s backwards.
        const float lookahead = leg.reverse ? 2.4f + 0.4f * std::abs(speed) : 1.5f + 0.3f * std::abs(speed);
        steer = steerTowards(pointAt(at.along + lookahead));
        const float nimbleness = std::min(1.0f, car_.activeBehavior().steerSpeed / kNimbleSteerSpeed);
        // The square root is the speed from which kDecel can still stop the car in the distance
        // left: 5 m allows about 2.45 m/s, and a 3 m/s leg starts to slow at 7.5 m. An overshoot
        // counts as 0 m, so the target is 0.
        const float target =
            std::min(leg.speed * nimbleness, std::sqrt(2 * kDecel * std::max(0.0f, at.remaining)));
        vertical = pedal(speed, target);
        if (at.remaining < kEndReach) phase_ = Phase::Stopping;
    }
    // The phases are separate tests, not a chain, so a phase entered above already acts in this
    // same frame.
    if (phase_ == Phase::Stopping) {
        // Brakes against the actual rolling direction: on a forward leg, -1 while rolling forwards
        // and +1 while rolling back. A reverse leg mirrors both.
        vertical = std::abs(speed) > kSafeBrake ? (leg.reverse ? 1.0f : -1.0f) * (speed > 0 ? 1.0f : -1.0f) : 0;
        // A single frame above kStill starts the count again, so the car must stay still for the
        // full kSettle.
        stillFor_ = std::abs(speed) < kStill ? stillFor_ + dt : 0;
        if (stillFor_ >= kSettle) phase_ = Phase::Waiting;
    }
    if (phase_ == Phase::Waiting) {
        vertical = 0;
        waited_ += dt;
        if (waited_ >= leg.waitAfter) {
            // After the last leg this step still returns true; the next call finds no leg,
            // releases the axes and returns false.
            ++leg_;
            beginLeg();
        }
    }
    input_.setAxis("Horizontal", steer);
    input_.setAxis("Vertical", vertical);
    return true;
}

}  // namespace autopilot
