/*
 * Turns the JSON text of a parking level into a LevelData and refuses it with a ContentError at
 * the first fault. Small readers each take a JsonReader, pull out their fields in order and, when
 * they own a whole object, end with finish() so that unread fields are reported. parseLevel
 * strings them together and adds zones derived from the walls; loadLevel then runs the geometric
 * checks on the complete level, and loadClassicLevels repeats that for the numbered set and
 * compares levels against their position in it. The functions share no mutable state: results are
 * returned or written into the LevelData passed along.
 */
#include "game/content/LevelData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/content/JsonReader.h"
#include "game/content/LevelFields.h"
#include "game/content/LevelValidation.h"
#include "game/content/ParkRule.h"
#include "game/content/ShortcutCheck.h"

namespace content {

using engine::Vec3;
using nlohmann::json;

namespace level_fields {

constexpr float kWorld = 1000;  // coordinate limit, metres
constexpr float kMaxSize = 500;
// Rise over horizontal run, so a ramp 14 m long on the ground may climb 2 m.
constexpr float kSteepestRamp = 1.0f / 7.0f;

// Unit heading on the ground plane: yaw 0 gives (0, 0, 1) and yaw 90 gives (1, 0, 0), apart from
// rounding.
Vec3 forwardOf(float yawDegrees) {
    float r = yawDegrees * engine::kDegToRad;
    return {std::sin(r), 0, std::cos(r)};
}
// The heading turned a further 90 degrees: yaw 0 gives (1, 0, 0) and yaw 90 gives (0, 0, -1).
Vec3 rightOf(float yawDegrees) {
    float r = yawDegrees * engine::kDegToRad;
    return {std::cos(r), 0, -std::sin(r)};
}

float yaw(JsonReader& r) { return r.number("yaw", -360, 360, 0); }
Vec3 position(JsonReader& r) { return r.vec3("pos", -kWorld, kWorld); }
// The fallback is returned without a range check. Callers that pass an empty one must reject a
// missing "size" themselves, as wall, zone and deck do, or they would keep a box without volume.
Vec3 size(JsonReader& r, Vec3 fallback) {
    return r.has("size") ? r.vec3("size", 0.05f, kMaxSize) : fallback;
}

Box box(JsonReader& r, Vec3 defaultSize) {
    Box b;
    b.pos = position(r);
    b.yaw = yaw(r);
    b.size = size(r, defaultSize);
    return b;
}

Ground ground(JsonReader r) {
    Ground g{position(r), r.vec2("size", 10, 2 * kWorld)};
    // choice() has no fallback, so it is called only when the field exists. Its result is a
    // position in the list, which is cast straight to the enum: here and in the other readers the
    // names must stay in the order of the enumerators.
    if (r.has("surface")) g.surface = static_cast<Surface>(r.choice("surface", {"asphalt", "concrete"}));
    r.finish();
    return g;
}

Pose pose(JsonReader r) {
    Pose p{position(r), yaw(r)};
    r.finish();
    return p;
}

BayLines lines(JsonReader r) {
    BayLines l;
    l.width = r.number("width", 0.10f, 0.15f, l.width);
    const json& sides = r.array("sides", true);
    // A "lines" object replaces the default sides instead of adding to them: ["left", "end"]
    // leaves right and entry unpainted, and an empty array paints none.
    l.left = l.right = l.end = l.entry = false;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        std::string path = r.pathOf("sides") + "[" + std::to_string(i) + "]";
        if (!sides[i].is_string()) failAt(r.file(), path, "expected a text");
        std::string s = sides[i].get<std::string>();
        // Points at the flag the name stands for. Null means an unknown name, and a flag that is
        // already true means a repeated one, which works only because the flags were cleared
        // before the loop.
        bool* side = s == "left" ? &l.left : s == "right" ? &l.right : s == "end" ? &l.end
                   : s == "entry" ? &l.entry : nullptr;
        if (!side) failAt(r.file(), path, "\"" + s + "\" is not one of left, right, end, entry");
        if (*side) failAt(r.file(), path, "\"" + s + "\" is listed twice");
        *side = true;
    }
    r.finish();
    return l;
}

Bay bay(JsonReader r) {
    Bay b;
    b.pos = position(r);
    b.yaw = yaw(r);
    // vec2 applies one range to both numbers, so this wide range only bounds them roughly; the
    // width and the length then get their own limits, ends included.
    engine::Vec2 s = r.vec2("size", 0, 100);
    if (s.x < 2.0f || s.x > 3.5f) r.fail("size[0]", "width " + formatNumber(s.x) +
                                                         " is out of range 2 to 3.5");
    if (s.y < 4.5f || s.y > 8.0f) r.fail("size[1]", "length " + formatNumber(s.y) +
                                                         " is out of range 4.5 to 8");
    b.size = s;
    if (r.has("lines")) b.lines = lines(r.object("lines"));
    b.facing = static_cast<Facing>(r.choice("facing", {"noseIn", "reverseIn"}));
    r.finish();
    return b;
}

Wall wall(JsonReader r) {
    Wall w;
    w.box = box(r, {});
    if (!r.has("size")) r.fail("size", "missing");
    w.sideWall = r.flag("sideWall", true);
    r.finish();
    return w;
}

// Default (across, height, along) by kind, used when the file gives no "size".
Vec3 obstacleSize(ObstacleKind k) {
    switch (k) {
        case ObstacleKind::cone: return {0.3f, 0.7f, 0.3f};
        case ObstacleKind::bollard: return {0.2f, 1.0f, 0.2f};
        case ObstacleKind::parkedCar: return {1.8f, 1.45f, 4.2f};
        case ObstacleKind::barrier: return {2.0f, 1.0f, 0.4f};
        case ObstacleKind::pillar: return {0.6f, 3.0f, 0.6f};
    }
    return {};
}

engine::Color colour(JsonReader& r, std::string_view key, engine::Color fallback) {
    if (!r.has(key)) return fallback;
    Vec3 c = r.vec3(key, 0, 1);
    return {c.x, c.y, c.z, 1};
}

Obstacle obstacle(JsonReader r) {
    Obstacle o;
    // The kind must be read before the box, whose default size depends on it.
    o.kind = static_cast<ObstacleKind>(
        r.choice("kind", {"cone", "bollard", "parkedCar", "barrier", "pillar"}));
    o.box = box(r, obstacleSize(o.kind));
    o.counts = r.flag("counts", true);
    // Blinking follows "counts" unless the file says otherwise, so an obstacle with "counts":
    // false does not blink by default.
    o.blink = r.flag("blink", o.counts);
    o.color = colour(r, "color", {0.55f, 0.57f, 0.6f, 1});
    if (r.has("color") && o.kind != ObstacleKind::parkedCar) r.fail("color", "only parked cars have a colour");
    r.finish();
    return o;
}

TicketBarrier ticketBarrier(JsonReader r) {
    TicketBarrier t;
    t.pos = position(r);
    t.yaw = yaw(r);
    t.width = r.number("width", 2.5f, 4.5f, t.width);
    t.openSeconds = r.number("openSeconds", 0.5f, 10, t.openSeconds);
    r.finish();
    return t;
}

Zone zone(JsonReader r) {
    static const std::vector<std::string_view> tags = {"TurnLeft", "TurnRight", "sideWall"};
    Zone z;
    // The same list serves the check and the lookup, so the position is always a valid index into
    // it.
    z.tag = std::string(tags[r.choice("tag", tags)]);
    z.box = box(r, {});
    if (!r.has("size")) r.fail("size", "missing");
    r.finish();
    return z;
}

Vec3 propSize(PropKind k) {
    switch (k) {
        case PropKind::tree: return {2.0f, 5.0f, 2.0f};
        case PropKind::kerb: return {0.3f, 0.15f, 2.0f};
        case PropKind::lamp: return {0.3f, 5.0f, 0.3f};
        case PropKind::building: return {10, 8, 10};
        case PropKind::hedge: return {0.9f, 1.2f, 3.0f};
    }
    return {};
}

Prop prop(JsonReader r) {
    Prop p;
    p.kind = static_cast<PropKind>(r.choice("kind", {"tree", "kerb", "lamp", "building", "hedge"}));
    p.box = box(r, propSize(p.kind));
    r.finish();
    return p;
}

Ramp ramp(JsonReader r) {
    Ramp p{r.vec3("from", -kWorld, kWorld), r.vec3("to", -kWorld, kWorld),
           r.number("width", 2.5f, 10, 3.5f)};
    Vec3 run = p.to - p.from;
    float horizontal = std::hypot(run.x, run.z);
    // Keeps the run clear of zero, so the ramp has a direction on the ground and a vertical one is
    // refused here.
    if (horizontal < 1) r.fail("to", "must lie at least 1 m from \"from\"");
    // The small slack lets a ramp of exactly 1:7 pass despite rounding. With a 7 m run, a rise of
    // 1 m passes and 1.4 m fails as 1:5. Downhill ramps are held to the same limit, and the
    // division in the message is never by zero because a level ramp does not get here.
    if (std::abs(run.y) > horizontal * kSteepestRamp + 1e-4f) {
        r.fail("to", "gradient 1:" + formatNumber(horizontal / std::abs(run.y)) +
                         " is steeper than 1:7");
    }
    r.finish();
    return p;
}

Deck deck(JsonReader r) {
    Deck d{box(r, {})};
    if (!r.has("size")) r.fail("size", "missing");
    r.finish();
    return d;
}

Tutorial tutorial(JsonReader r) {
    Tutorial t;
    t.hand = static_cast<TutorialHand>(r.choice("hand", {"throttle", "steerLeft", "steerRight"}));
    t.text = r.text("text");
    r.finish();
    return t;
}

// Keeps the waypoints in file order, which is the driving order. A bare [x, z] pair keeps the
// default, cruise.
std::vector<Waypoint> route(JsonReader& r) {
    const json& list = r.array("route", true);
    if (list.size() < 2) r.fail("route", "needs at least 2 waypoints");
    std::vector<Waypoint> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string path = "route[" + std::to_string(i) + "]";
        const json& w = list[i];
        if (!w.is_array() || w.size() < 2 || w.size() > 3) {
            failAt(r.file(), path, "expected [x, z] or [x, z, \"slow\"|\"stop\"|\"reverse\"]");
        }
        Waypoint p{numberAt(w[0], -kWorld, kWorld, r.file(), path + "[0]"),
                   numberAt(w[1], -kWorld, kWorld, r.file(), path + "[1]")};
        if (w.size() == 3) {
            // A third element that is not a text becomes an empty string, which matches no name
            // and so ends in the same error as a misspelt one.
            std::string f = w[2].is_string() ? w[2].get<std::string>() : "";
            if (f == "slow") p.drive = Drive::slow;
            else if (f == "stop") p.drive = Drive::stop;
            else if (f == "reverse") p.drive = Drive::reverse;
            else failAt(r.file(), path + "[2]", "expected \"slow\", \"stop\" or \"reverse\"");
        }
        out.push_back(p);
    }
    return out;
}

Vec3 coin(const json& value, const std::string& file, const std::string& path) {
    if (!value.is_array() || value.size() != 3) failAt(file, path, "expected 3 numbers");
    return {numberAt(value[0], -kWorld, kWorld, file, path + "[0]"),
            numberAt(value[1], -kWorld, kWorld, file, path + "[1]"),
            numberAt(value[2], -kWorld, kWorld, file, path + "[2]")};
}

// Fills the parts of `level` that do not depend on the mode. It does not call finish(), because
// the caller still has fields of its own to read from the same object.
void sharedFields(JsonReader& r, LevelData& level, const CarEnvelope& car) {
    level.start = pose(r.object("start"));
    level.bay = bay(r.object("bay"));
    const engine::Vec2 bay = level.bay.size;
    // The bay must hold the car plus kBaySpare on both sides and at both ends. The bay's own
    // reader is gone by now, so the error spells out the path from the root of the file.
    if (bay.x < 2 * (car.halfWidth + kBaySpare) || bay.y < 2 * (car.halfLength + kBaySpare)) {
        failAt(r.file(), "bay.size",
               formatNumber(bay.x) + " x " + formatNumber(bay.y) + " is too small for the largest car (" +
                   formatNumber(2 * car.halfWidth) + " x " + formatNumber(2 * car.halfLength) + ")");
    }
    level.walls = listOf<Wall>(r, "walls", wall);
    level.obstacles = listOf<Obstacle>(r, "obstacles", obstacle);
    level.barriers = listOf<TicketBarrier>(r, "barriers", ticketBarrier);
    level.props = listOf<Prop>(r, "props", prop);
    level.ramps = listOf<Ramp>(r, "ramps", ramp);
    level.decks = listOf<Deck>(r, "decks", deck);
    level.route = route(r);
}

}  // namespace level_fields

using namespace level_fields;

// The bay's length is the y of a Vec2 but the z of a box, hence the swap.
Box parkZoneOf(const Bay& bay) { return Box{bay.pos, bay.yaw, {bay.size.x, 2.0f, bay.size.y}}; }

// Growing the size by twice the reach moves each side out by the reach, since the centre stays
// put: a wall 0.2 by 10 m gets a zone of 0.4 by 10.2 m. The height is unchanged.
Box sideWallZoneFor(const Wall& wall) {
    Box zone = wall.box;
    zone.size.x += 2 * kSideWallReach;
    zone.size.z += 2 * kSideWallReach;
    return zone;
}

Box waitZone(const TicketBarrier& barrier) {
    // The centre lies 3 m back along the heading and the box reaches 2.5 m either way from it,
    // which gives the 0.5 to 5.5 m.
    return Box{barrier.pos - forwardOf(barrier.yaw) * 3.0f, barrier.yaw,
               {barrier.width, 2.0f, 5.0f}};
}

Box housing(const TicketBarrier& barrier) {
    // For a lane 3.5 m wide the centre is 1.75 + 0.35 = 2.1 m to the right; the post is 0.4 m
    // wide, so its near face stands 0.15 m outside the lane.
    return Box{barrier.pos + rightOf(barrier.yaw) * (barrier.width / 2 + 0.35f), barrier.yaw,
               {0.4f, 1.1f, 0.4f}};
}

LevelData parseLevel(const std::string& text, const std::string& file, const CarEnvelope& car) {
    // The readers hold references into this document, so it must outlive them.
    json doc = parseJson(text, file);
    JsonReader r(doc, file, "");
    LevelData level;
    level.file = file;
    level.title = r.text("title");
    level.ground = ground(r.object("ground"));
    level.night = r.flag("night", false);
    if (r.has("setting")) {
        level.setting = static_cast<Setting>(
            r.choice("setting", {"town", "school", "mall", "harbour", "hospital", "station"}));
    }
    if (r.has("tutorial")) level.tutorial = tutorial(r.object("tutorial"));
    sharedFields(r, level, car);
    const json& coins = r.array("coins");
    for (std::size_t i = 0; i < coins.size(); ++i) {
        level.coins.push_back(coin(coins[i], file, "coins[" + std::to_string(i) + "]"));
    }
    // This assignment replaces the whole list, so the zones made from walls have to be appended
    // after it.
    level.zones = listOf<Zone>(r, "zones", zone);
    for (const Wall& w : level.walls) {
        if (w.sideWall) level.zones.push_back({"sideWall", sideWallZoneFor(w)});
    }
    // Must follow the last read of the root object, or valid fields would be reported as unknown.
    r.finish();
    return level;
}

// Parsing comes first, so the two later checks work on a level whose fields are all present and in
// range.
LevelData loadLevel(const std::string& file, const CarEnvelope& car) {
    LevelData level = parseLevel(readTextFile(file), file, car);
    validateLevel(level, car);
    checkNoShortcut(level, car);
    return level;
}

std::string classicLevelFile(const std::string& dir, int index) {
    char name[24];
    // Files count from 1 with two digits: index 0 gives 01.json and index 29 gives 30.json.
    std::snprintf(name, sizeof name, "%02d.json", index + 1);
    return dir + "/" + name;
}

// An error in one level is thrown out of the loop, so the caller gets the full set or nothing.
std::vector<LevelData> loadClassicLevels(const std::string& dir, const CarEnvelope& car) {
    std::vector<LevelData> levels;
    for (int i = 0; i < kClassicLevelCount; ++i) {
        std::string file = classicLevelFile(dir, i);
        LevelData level = loadLevel(file, car);
        // The scene lights levels 7 and 8 for night and shows tutorials on levels 1 to 3
        // by their index; the files must say the same so that they read true.
        bool night = i == 6 || i == 7;
        // Checked both ways: a night level marked as day fails, and so does a day level marked as
        // night.
        if (level.night != night) {
            failAt(file, "night", night ? "levels 7 and 8 are night levels; expected true"
                                        : "only levels 7 and 8 are night levels; expected false");
        }
        bool tutorial = i <= 2;
        if (level.tutorial.has_value() != tutorial) {
            failAt(file, "tutorial", tutorial ? "levels 1 to 3 need a tutorial"
                                              : "only levels 1 to 3 have a tutorial");
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace content
