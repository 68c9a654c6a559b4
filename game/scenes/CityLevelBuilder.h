#pragma once
// Builds one City level from its level file under its own root ("CityLevel01" ..) with
// the parts of a Classic level (the painted bay and its "park" trigger, walls, zones,
// obstacles, ticket barriers, coins, the start marker and the confetti) and what the City
// adds: checkpoints, passengers waiting at the kerb with their stop zones, the people of
// the scripted scenes with their moves, and the sets of a mid-point (set 2 hidden). The
// town itself is built once by TownBuilder.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/content/CityLevelData.h"
#include "game/scenes/LevelBuilder.h"

// The objects of set 1 or 2 (levels 7 and 19), so that a scene can switch them as
// groups; every pointer is null in a level without sets. The groups of set 2 start
// hidden.
struct CitySetParts {
    engine::Object* root = nullptr;    // "Set1" / "Set2" on the level root
    engine::Object* arrows = nullptr;  // its turn zones
    engine::Object* checkpoints = nullptr;
    engine::Object* coins = nullptr;
};

struct BuiltCityLevel {
    BuiltLevel level;
    engine::Object* parkTrigger = nullptr;  // tagged "park"
    // "Checkpoint1".. in the order driven, tagged "Target"; the first child of each is
    // its respawn pose ("Respawn"), the rest its gate.
    std::vector<engine::Object*> checkpoints;
    std::vector<engine::Object*> passengers;      // "Passenger1".., or the character who waits
    std::vector<engine::Object*> passengerStops;  // "PassengerStop1".., triggers on the level root
    std::vector<engine::Object*> instructionZones;
    std::vector<engine::Object*> sceneZones;            // the scripted scenes' zones
    engine::Object* midpoint = nullptr;                 // the "L07Mid" or "L19Mid" zone
    std::map<std::string, engine::Object*>
        characters;  // by id, under "Characters", with an animator
    std::array<CitySetParts, 2> sets;
};

BuiltCityLevel buildCityLevel(engine::Engine& engine, const content::CityLevelData& city, int index,
                              const ScenePalette& palette);
