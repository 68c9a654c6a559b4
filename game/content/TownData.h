#pragma once
// The City mode's town as content/levels/city/town.json describes it (format:
// content/README.md): one layout that every City level is played in. Units, axes and
// boxes as in LevelData.h.
#include <string>
#include <vector>

#include "game/content/LevelData.h"
#include "game/content/LevelValidation.h"

namespace content {

// What a building is for; the builder gives each its look (a sign, an awning, a cross).
enum class BuildingUse { plain, shop, cafe, mall, school, hospital, fire };

struct Building {
    BuildingUse use = BuildingUse::plain;
    Box box;       // its front (shop windows, sign) faces the box's yaw
    int tone = 0;  // one of the town's wall colours, 0 to 5
};

// Solid strips that are not buildings: a plain wall, a hedge, a deck's parapet, the
// island beside a car park's gate lane. None of them ends a level when touched.
enum class TownWallKind { wall, hedge, parapet, island };

struct TownWall {
    TownWallKind kind = TownWallKind::wall;
    Box box;
};

enum class TownPropKind { tree, lamp, bench, shelter, fountain };

struct TownProp {
    TownPropKind kind = TownPropKind::tree;
    Box box;
};
// The solid part of a prop (a tree's trunk; the rest whole), centred on its box.
engine::Vec3 solidSize(const TownProp& prop);

// Paint on the road: dashed centre lines, zebra crossings, rows of bays (perpendicular
// in car parks, parallel along the kerb) and the yellow box of a stop kept clear.
enum class MarkingKind { centreLine, crossing, bays, kerbBays, busStop };

struct Marking {
    MarkingKind kind = MarkingKind::centreLine;
    Box box;  // flat (size.y 0): size.x across, size.z along the yaw
};

// A "bays" row is divided into perpendicular bays of kTownBayWidth by kTownBayLength, a
// "kerbBays" row into parallel bays kTownKerbBayLength long (as deep as the row).
inline constexpr float kTownBayWidth = 2.7f;
inline constexpr float kTownBayLength = 5.2f;
inline constexpr float kTownKerbBayLength = 6.5f;

struct Town {
    std::string file;
    std::string title;
    Ground ground;
    std::vector<Box> pavements;  // raised, solid; their edges are the kerbs
    std::vector<Building> buildings;
    std::vector<TownWall> walls;
    std::vector<TownProp> props;
    std::vector<Marking> markings;
    std::vector<Box> lawns;  // flat grass on a pavement (pos.y is its height)
    std::vector<Ramp> ramps;
    std::vector<Deck> decks;
};

// Parses a town (format errors only); `file` names it in messages.
Town parseTown(const std::string& text, const std::string& file);
// Reads and parses the town and checks that everything lies on its ground.
Town loadTown(const std::string& file);

// Everything in the town a car can hit, named for messages ("town.json buildings[3]").
std::vector<NamedSolid> solidsOf(const Town& town);

}  // namespace content
