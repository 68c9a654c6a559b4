#pragma once
// The player cars in showroom order (format: content/README.md). Index 0 is free.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/content/LevelData.h"

namespace content {

// Body and running gear in metres. The cabin sits on the body; its centre is `cabinOffset`
// ahead of the body's centre and its roof is `roofLength` long (shorter than its base for
// sloped windscreens), its middle `roofShift` ahead of the cabin's. The bonnet falls by
// `noseDrop` to the nose and the boot by `tailDrop` to the tail. None of the looks
// (drops, shift, spoiler, spokes) changes the car's collision box.
struct CarShape {
    float length = 0, width = 0, height = 0;  // body without cabin
    float noseDrop = 0.12f, tailDrop = 0.06f;
    bool spoiler = false;
    float cabinLength = 0, cabinHeight = 0, cabinOffset = 0, roofLength = 0, roofShift = 0;
    float wheelbase = 0, track = 0, wheelRadius = 0;
    int spokes = 5;
};

struct CarHandling {
    float maxSpeed = 0;       // km/h, before any mode's cap
    float torque = 0;         // engine torque, N m
    float brakeTorque = 0;    // per wheel, N m
    float maxSteerAngle = 0;  // front wheels, degrees
    float mass = 0;           // kg
};

// The showroom's four bars, fill amounts 0 to 1.
struct CarSpecBars {
    float speed = 0, brake = 0, acceleration = 0, handling = 0;
};

struct CarData {
    std::string name;  // also the stem of the car's unlock key
    int price = 0;     // coins; 0 = always unlocked
    CarShape shape;
    engine::Color color;  // factory paint
    CarHandling handling;
    CarSpecBars specs;
};

inline constexpr int kCarCount = 4;

std::vector<CarData> parseCars(const std::string& text, const std::string& file);
std::vector<CarData> loadCars(const std::string& file);

// Smallest radius the car's centre can drive on at full lock.
float turningRadius(const CarData& car);

// Half-size of the largest of the cars: what every level is built for.
CarEnvelope envelopeOf(const std::vector<CarData>& cars);

}  // namespace content
