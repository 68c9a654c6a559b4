#pragma once
// Builds one Classic level from its level file under a root object: the ground, the
// painted bay with its "park" trigger, walls and their "sideWall" zones, obstacles,
// ticket barriers, coins, trigger zones with arrows painted on the ground, props, ramps
// and decks, the scenery of its setting round the lot (LotSurroundings), the start
// marker and the level's confetti with the bay's glow.
#include "engine/core/Object.h"
#include "game/content/LevelData.h"
#include "game/scenes/ScenePalette.h"

struct BuiltLevel {
    engine::Object* root = nullptr;
    engine::Object* startMarker = nullptr;  // the car's start pose
    engine::Object* confetti = nullptr;     // inactive until the car parks
    engine::Object* parkTrigger = nullptr;  // tagged "park"
};

BuiltLevel buildLevel(engine::Engine& engine, const content::LevelData& level, int index,
                      const ScenePalette& palette);
