#pragma once
// One parking level as the level file describes it (format: content/README.md).
// Units are metres and degrees; +Y is up; yaw 0 faces +Z and yaw 90 faces +X, so the
// right of a car at yaw 0 is +X and a right turn raises the yaw.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace content {

// Half-size of the largest car a level must fit; the bay and every clearance check are
// computed for it.
struct CarEnvelope {
    float halfWidth = 0;
    float halfLength = 0;
};

// A box standing on `pos` (the centre of its bottom face), turned by `yaw` about +Y;
// `size` is (across, height, along) in its own frame.
struct Box {
    engine::Vec3 pos;
    float yaw = 0;
    engine::Vec3 size;
};

struct Pose {
    engine::Vec3 pos;
    float yaw = 0;
};

// What a lot is paved with.
enum class Surface { asphalt, concrete };

struct Ground {
    engine::Vec3 pos;   // centre
    engine::Vec2 size;  // along X, along Z
    Surface surface = Surface::asphalt;
};

// Painted lines of a bay, sides named as seen by a driver parked nose-in.
struct BayLines {
    float width = 0.12f;
    bool left = true, right = true, end = true, entry = false;
};

// The way a car parked in a bay must face: nose in (heading along the bay's yaw) or
// reversed in (heading against it).
enum class Facing { noseIn, reverseIn };

// The painted bay. `yaw` is the heading of a car parked nose-in (from the entry line
// towards the end line); `size` is (width across, length along), measured to the middle
// of the lines.
struct Bay {
    engine::Vec3 pos;
    float yaw = 0;
    engine::Vec2 size;
    BayLines lines;
    Facing facing = Facing::noseIn;
};

struct Wall {
    Box box;
    bool sideWall = true;  // touching it fails the level (a "sideWall" zone in front of it)
};

enum class ObstacleKind { cone, bollard, parkedCar, barrier, pillar };

struct Obstacle {
    ObstacleKind kind = ObstacleKind::cone;
    Box box;                 // size defaults by kind
    bool counts = true;      // carries a CollisionChecker
    bool blink = true;       // carries a MaterialChangeOnCollision
    engine::Color color;     // body colour of a parked car
};

// A ticket barrier across a lane: the arm spans `width` at `pos`, cars pass it heading
// `yaw`. The arm rises while a car stands in the waiting zone in front of it.
struct TicketBarrier {
    engine::Vec3 pos;
    float yaw = 0;
    float width = 3.5f;
    float openSeconds = 2.0f;  // standing time for the arm to rise fully
};
Box waitZone(const TicketBarrier& barrier);  // 0.5 to 5.5 m before the arm, lane wide
Box housing(const TicketBarrier& barrier);   // the post box on the right of the lane

// A trigger zone; Classic levels use "TurnLeft", "TurnRight" and "sideWall".
struct Zone {
    std::string tag;
    Box box;
};

enum class PropKind { tree, kerb, lamp, building, hedge };

struct Prop {
    PropKind kind = PropKind::tree;
    Box box;  // size defaults by kind; lamps are lit on night levels; hedges line lanes
};

// What the lot lies beside, which the scenery round it shows.
enum class Setting { town, school, mall, harbour, hospital, station };

// A driving surface from the centre of its bottom edge to the centre of its top edge.
struct Ramp {
    engine::Vec3 from, to;
    float width = 3.5f;
};

// A raised deck: a solid block whose top (pos.y + size.y) is driven on.
struct Deck {
    Box box;
};

// How the car drives the segment that ends at a waypoint. The car stands still at a
// "stop" waypoint, wherever the direction changes, and at the last waypoint.
enum class Drive { cruise, slow, stop, reverse };

struct Waypoint {
    float x = 0, z = 0;
    Drive drive = Drive::cruise;
};

enum class TutorialHand { throttle, steerLeft, steerRight };

struct Tutorial {
    TutorialHand hand = TutorialHand::throttle;
    std::string text;
};

struct LevelData {
    std::string file;
    std::string title;
    Ground ground;
    bool night = false;
    Setting setting = Setting::town;
    std::optional<Tutorial> tutorial;
    Pose start;
    Bay bay;
    std::vector<Wall> walls;
    std::vector<Obstacle> obstacles;
    std::vector<TicketBarrier> barriers;
    std::vector<engine::Vec3> coins;
    std::vector<Zone> zones;  // the file's zones, then one "sideWall" zone per side wall
    std::vector<Prop> props;
    std::vector<Ramp> ramps;
    std::vector<Deck> decks;
    std::vector<Waypoint> route;
};

// The "park" trigger: the bay's painted rectangle, 2 m high. It opens only for a parked
// car (see ParkRule.h).
Box parkZoneOf(const Bay& bay);

// The "sideWall" zone of a wall: the wall's box grown by kSideWallReach on each side, so
// the car's body enters it just before it touches the wall.
inline constexpr float kSideWallReach = 0.1f;
Box sideWallZoneFor(const Wall& wall);

// Parses a level (format errors only); `file` names it in messages.
LevelData parseLevel(const std::string& text, const std::string& file, const CarEnvelope& car);

// Reads, parses and validates one level file.
LevelData loadLevel(const std::string& file, const CarEnvelope& car);

// Loads levels 01.json .. 30.json of `dir` and checks the rules that span the set (night
// on levels 7 and 8 only, tutorials on levels 1 to 3 only). The first bad file stops it.
inline constexpr int kClassicLevelCount = 30;
std::vector<LevelData> loadClassicLevels(const std::string& dir, const CarEnvelope& car);
std::string classicLevelFile(const std::string& dir, int index);  // index 0 -> ".../01.json"

}  // namespace content
