/*
 * Reads the player cars from JSON into CarData and refuses a file that breaks the limits the
 * levels are built on. parseCars takes the list in file order and hands each entry to car(), which
 * fills in shape, handling and bars and then tests the turning circle. Each JSON object is closed
 * with finish(), so a field that was not read is an error, and the first failure throws and ends
 * the load. envelopeOf boils the finished list down to one half-size.
 */
#include "game/content/CarData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "game/content/JsonReader.h"
#include "game/content/LevelValidation.h"

namespace content {

namespace {

bool nameIsPlain(const std::string& name) {
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == ' ' || c == '-';
    });
}

// The shape fields sit in the car object itself, beside its name and price.
CarShape shape(JsonReader& r) {
    CarShape s;
    // Works on the caller's reader, not a copy, so that the fields read here count as used when
    // car() calls finish(). Length, width and height come first because later limits are derived
    // from them.
    JsonReader body = r.object("body");
    s.length = body.number("length", 3.0f, 5.5f);
    s.width = body.number("width", 1.4f, 2.1f);
    s.height = body.number("height", 0.4f, 1.2f);
    s.noseDrop = body.number("noseDrop", 0, s.height * 0.6f, s.noseDrop);
    s.tailDrop = body.number("tailDrop", 0, s.height * 0.6f, s.tailDrop);
    s.spoiler = body.flag("spoiler", false);
    body.finish();
    JsonReader cabin = r.object("cabin");
    s.cabinLength = cabin.number("length", 1.0f, s.length);
    s.cabinHeight = cabin.number("height", 0.3f, 1.2f);
    // How far the cabin can move before it overhangs the body: a 4 m body with a 2 m cabin allows
    // an offset of -1 to 1.
    float slack = (s.length - s.cabinLength) / 2;
    s.cabinOffset = cabin.number("offset", -slack, slack);
    s.roofLength = cabin.number("roofLength", 0.5f, s.cabinLength);
    const float lean = (s.cabinLength - s.roofLength) / 2;  // the roof stays over the cabin's base
    s.roofShift = cabin.number("roofShift", -lean, lean, 0);
    cabin.finish();
    s.wheelbase = r.number("wheelbase", 1.8f, s.length - 0.4f);
    s.track = r.number("track", 1.1f, s.width - 0.1f);
    s.wheelRadius = r.number("wheelRadius", 0.2f, 0.5f);
    if (r.has("spokes")) s.spokes = r.integer("spokes", 3, 12);
    return s;
}

CarHandling handling(JsonReader r) {
    CarHandling h;
    h.maxSpeed = r.number("maxSpeed", 30, 300);
    h.torque = r.number("torque", 50, 1000);
    h.brakeTorque = r.number("brakeTorque", 200, 5000);
    h.maxSteerAngle = r.number("maxSteerAngle", 20, 45);
    h.mass = r.number("mass", 500, 3000);
    r.finish();
    return h;
}

CarSpecBars specs(JsonReader r) {
    CarSpecBars b{r.number("speed", 0, 1), r.number("brake", 0, 1), r.number("acceleration", 0, 1),
                  r.number("handling", 0, 1)};
    r.finish();
    return b;
}

CarData car(JsonReader r, std::size_t index) {
    CarData c;
    c.name = r.text("name");
    if (!nameIsPlain(c.name)) r.fail("name", "use letters, digits, spaces and hyphens only");
    c.price = r.integer("price", 0, 1000000);
    // Fails when exactly one of the two holds: a first car with a price, or a later car without
    // one.
    if ((index == 0) != (c.price == 0)) {
        r.fail("price", index == 0 ? "the first car is the free one; expected 0"
                                   : "only the first car is free; expected more than 0");
    }
    c.shape = shape(r);
    engine::Vec3 paint = r.vec3("color", 0, 1);
    c.color = {paint.x, paint.y, paint.z, 1};
    c.handling = handling(r.object("handling"));
    c.specs = specs(r.object("specs"));
    r.finish();
    if (turningRadius(c) > kMinTurnRadius) {
        r.fail("handling.maxSteerAngle", "the car turns on " + formatNumber(turningRadius(c)) +
                                             " m; levels need 5 m at most");
    }
    return c;
}

}  // namespace

float turningRadius(const CarData& car) {
    // The middle of the rear axle circles at wheelbase / tan(lock); the car's centre sits half a
    // wheelbase ahead, at a right angle to that radius. With 2.5 m and 45 degrees, rear is 2.5 and
    // the result about 2.8 m.
    float rear = car.shape.wheelbase / std::tan(car.handling.maxSteerAngle * engine::kDegToRad);
    return std::hypot(rear, car.shape.wheelbase / 2);
}

std::vector<CarData> parseCars(const std::string& text, const std::string& file) {
    nlohmann::json doc = parseJson(text, file);
    JsonReader r(doc, file, "");
    std::vector<CarData> cars;
    std::set<std::string> names;
    auto list = r.objects("cars", true);
    if (list.size() != kCarCount) r.fail("cars", "expected 4 cars, found " + std::to_string(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
        cars.push_back(car(list[i], i));
        if (!names.insert(cars.back().name).second) list[i].fail("name", "used by another car");
    }
    r.finish();
    return cars;
}

std::vector<CarData> loadCars(const std::string& file) { return parseCars(readTextFile(file), file); }

CarEnvelope envelopeOf(const std::vector<CarData>& cars) {
    CarEnvelope e;
    for (const CarData& c : cars) {
        // Width and length are maximised separately, so the result may join the width of one car
        // to the length of another.
        e.halfWidth = std::max(e.halfWidth, c.shape.width / 2);
        e.halfLength = std::max(e.halfLength, c.shape.length / 2);
    }
    return e;
}

}  // namespace content
